/*
 * Checks the rules that decide what a drag over the dock shows and what a drop then does. An item
 * is first reduced to a target kind, then the kind and some facts about the pointer select the
 * action. Feedback for a drag adds checks on the dragged content and the dock's state before it
 * asks for that action. Everything comes in as plain values, so no window or real drag is needed.
 */
#include "core/dragdrop/drop_decision.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Kind = DropTargetKind;
using Action = DragOverAction;

// Low over the dock (where slots open) unless said otherwise.
DragOverFacts Over(Kind kind, int32_t y = 200) {
  // At the default height the pointer is 225 - 200 = 25 px above the bottom, within the 40 px
  // where slots open. The flags not set here keep their defaults.
  DragOverFacts facts;
  facts.HasCandidate = true;
  facts.CandidateUnderPointer = true;
  facts.Candidate = kind;
  facts.PointY = y;
  facts.WindowHeight = 225;
  return facts;
}

// (target kind x what is dragged) -> whether the drag is taken and what
// the dock shows.
TEST(DropDecisionTest, FeedbackByTargetAndContent) {
  // One empty name among the files refuses the whole drag, even where otherwise a slot would open,
  // and a refused drag shows nothing.
  struct Case {
    Kind kind;
    DraggedContent content;
    bool accepted;
    Action action;
  } cases[] = {
      {Kind::Folder, DraggedContent::Files, true, Action::HoverItem},
      {Kind::FolderStack, DraggedContent::Files, true, Action::HoverItem},
      {Kind::PlainStack, DraggedContent::Files, true, Action::HoverItem},
      {Kind::Trash, DraggedContent::Files, true, Action::HoverItem},
      {Kind::AcceptingDocklet, DraggedContent::Files, true, Action::HoverItem},
      {Kind::Other, DraggedContent::Files, true, Action::OpenSlot},
      {Kind::Folder, DraggedContent::FilesWithAnEmptyName, false, Action::Nothing},
      {Kind::Other, DraggedContent::FilesWithAnEmptyName, false, Action::Nothing},
      {Kind::Trash, DraggedContent::NoFileList, false, Action::Nothing},
      {Kind::Other, DraggedContent::NoFileList, false, Action::Nothing},
  };
  for (const Case& c : cases) {
    const DragFeedback feedback = FeedbackFor(c.content, false, false, Over(c.kind));
    EXPECT_EQ(feedback.Accepted, c.accepted)
        << static_cast<int>(c.kind) << "/" << static_cast<int>(c.content);
    EXPECT_EQ(feedback.Action, c.action)
        << static_cast<int>(c.kind) << "/" << static_cast<int>(c.content);
  }
}

TEST(DropDecisionTest, AnItemsKindAsATarget) {
  TDock folderStack;
  folderStack.IsStack = true;
  folderStack.StackIsFolder = true;
  TDock plainStack;
  plainStack.IsStack = true;
  TDock trash;
  trash.Cmd = "::{645ff040-5081-101b-9f08-00aa002f954e}";
  TDock docklet;
  docklet.DockletIndex = 0;
  TDock program;
  program.Cmd = "C:\\Tools\\tool.exe";
  // The stack flags are looked at before the folder argument: this item is passed as a folder too,
  // yet counts as a folder stack, while the program with the same argument is a plain folder.
  EXPECT_EQ(DropTargetKindOf(folderStack, true, false), Kind::FolderStack);
  EXPECT_EQ(DropTargetKindOf(plainStack, false, false), Kind::PlainStack);
  EXPECT_EQ(DropTargetKindOf(program, true, false), Kind::Folder);
  EXPECT_EQ(DropTargetKindOf(trash, false, false), Kind::Trash);
  // The third argument says whether the docklet takes files. Without it a docklet is like any
  // other item, and an index of 0 already makes an item a docklet.
  EXPECT_EQ(DropTargetKindOf(docklet, false, true), Kind::AcceptingDocklet);
  EXPECT_EQ(DropTargetKindOf(docklet, false, false), Kind::Other);
  EXPECT_EQ(DropTargetKindOf(program, false, false), Kind::Other);
}

TEST(DropDecisionTest, DragsAreRefusedDuringTheDocksOwnDragAndWhileAStackIsOpen) {
  // Files over a folder are accepted when both flags are false, so each refusal here comes from
  // the one flag that is set.
  EXPECT_FALSE(FeedbackFor(DraggedContent::Files, true, false, Over(Kind::Folder)).Accepted);
  EXPECT_FALSE(FeedbackFor(DraggedContent::Files, false, true, Over(Kind::Folder)).Accepted);
}

TEST(DropDecisionTest, OnlyTheFirstMoveDecidesAndSlotsOpenNearTheBottom) {
  DragOverFacts decided = Over(Kind::Folder);
  // Once a move has decided, later moves of the same drag must not start a second hover or slot,
  // though the target would qualify.
  decided.Decided = true;
  EXPECT_EQ(DecideDragOver(decided), Action::Nothing);

  DragOverFacts launching = Over(Kind::Trash);
  launching.CandidateLaunching = true;
  EXPECT_EQ(DecideDragOver(launching), Action::Nothing) << "a bouncing item is not taken";

  // 40 px from the bottom of a 225 px window: 185 opens, 184 does not.
  EXPECT_EQ(DecideDragOver(Over(Kind::Other, 184)), Action::Nothing);
  EXPECT_EQ(DecideDragOver(Over(Kind::Other, 185)), Action::OpenSlot);
  // Items that take files are taken at any height.
  EXPECT_EQ(DecideDragOver(Over(Kind::Folder, 10)), Action::HoverItem);

  // Beside the row the nearest end item is no target, however high: only a
  // slot may open, low down.
  DragOverFacts beside = Over(Kind::Folder, 10);
  // The candidate is now just the nearest end item, so its kind must not count. At 10 the pointer
  // is too high for a slot; at 200 it is low enough.
  beside.CandidateUnderPointer = false;
  EXPECT_EQ(DecideDragOver(beside), Action::Nothing);
  beside.PointY = 200;
  EXPECT_EQ(DecideDragOver(beside), Action::OpenSlot);

  DragOverFacts empty = Over(Kind::Other);
  empty.HasCandidate = false;
  EXPECT_EQ(DecideDragOver(empty), Action::OpenSlot) << "an empty dock takes a first item";
}

TEST(DropDecisionTest, TheCandidateIsTheItemUnderThePointerElseAnEnd) {
  // An item under the pointer wins whatever the other numbers are. Without one (-1), a pointer at
  // or beyond 900 gives the last of five items, index 4, and one before it gives index 0. An empty
  // dock has no end item and gives -1.
  EXPECT_EQ(DropCandidate(3, 5, 100, 900), 3);
  EXPECT_EQ(DropCandidate(-1, 5, 950, 900), 4);
  EXPECT_EQ(DropCandidate(-1, 5, 900, 900), 4);
  EXPECT_EQ(DropCandidate(-1, 5, 899, 900), 0);
  EXPECT_EQ(DropCandidate(-1, 0, 100, 900), -1);
}

TEST(DropDecisionTest, WhatADropDoesByItsTarget) {
  // Off an item the kind is ignored, because it may be that of the nearest end item: a folder
  // there still means adding items. On an item that takes no files, the drop does nothing.
  struct Case {
    bool onItem;
    Kind kind;
    DropAction action;
  } cases[] = {
      {true, Kind::Folder, DropAction::CopyInto},
      {true, Kind::FolderStack, DropAction::CopyInto},
      {true, Kind::PlainStack, DropAction::AddEntries},
      {true, Kind::Trash, DropAction::DeleteToBin},
      {true, Kind::AcceptingDocklet, DropAction::GiveDocklet},
      {true, Kind::Other, DropAction::Nothing},
      {false, Kind::Other, DropAction::AddItems},
      {false, Kind::Folder, DropAction::AddItems},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActionForDrop(c.onItem, c.kind), c.action) << static_cast<int>(c.kind);
}

}  // namespace
}  // namespace qv
