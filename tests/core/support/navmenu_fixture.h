/*
 * Gives the panel menu tests a ready-made model and a record of what it asks of its window. The
 * model reports through TRecordingEvents, which keeps names, captions and timer numbers rather
 * than references, so the lists can be compared after the items have changed. A test drives the
 * model with Click or directly, then reads the lists and Selected.
 */
#pragma once

#include <string>
#include <vector>

#include "core/navmenu/panel_menu_model.h"

namespace qv::navmenu::test {

// Notes what the model asked of its window.
struct TRecordingEvents : TPanelMenuEvents {
  void Repaint() override { ++repaints; }
  void ClickItem(TXPanelItem& item) override { clicked.push_back(item.Name); }
  void ClickGroup(TXPanelGroup& group) override { clickedGroups.push_back(group.Caption); }
  void StartArrowTimer(TXPanelGroup& group) override { arrowTimers.push_back(group.TimerID); }
  void StopArrowTimer(TXPanelGroup& group) override { stoppedTimers.push_back(group.TimerID); }
  void StartSlideTimer() override { ++slideStarts; }
  void StopSlideTimer() override { ++slideStops; }

  int repaints = 0;
  std::vector<std::string> clicked;
  std::vector<std::string> clickedGroups;
  std::vector<int> arrowTimers;
  std::vector<int> stoppedTimers;
  int slideStarts = 0;
  int slideStops = 0;
};

// The settings dialog's menu: 140 x 480, items 20 high, groups "dock"
// (icons, panel, stack) and "other" (other, sounds, filetypes, about),
// both collapsed until a test expands them.
struct TMenuFixture {
  TMenuFixture() {
    model.SetSize(140, 480);
    model.SetItemHeight(20);
    model.ExpandGroups = false;
    model.MoveItems = false;
    first = Group("dock", {"icons", "panel", "stack"});
    second = Group("other", {"other", "sounds", "filetypes", "about"});
  }

  TXPanelGroup* Group(const std::string& caption, std::vector<std::string> names) {
    TXPanelGroup& group = model.AddGroup();
    group.Caption = caption;
    for (auto& name : names)
      model.AddItem(group).Name = name;
    return &group;
  }

  // Searches item names only, so "other" finds the item and not the group of that caption. Null if
  // no group has the name.
  TXPanelItem* Item(const std::string& name) {
    for (auto& group : model.Groups())
      for (auto& item : group.Items)
        if (item.Name == name)
          return &item;
    return nullptr;
  }

  std::string Selected() const {
    return model.SelectedItem() ? model.SelectedItem()->Name : std::string("(none)");
  }

  // Press and release at one point, with no move between them that could count as a drag.
  void Click(int x, int y) {
    model.MouseDown(x, y);
    model.MouseUp(x, y);
  }

  // Has to stand before the model: members are built in this order and the model is handed events
  // when it is made.
  TRecordingEvents events;
  TPanelMenuModel model{events};
  TXPanelGroup* first = nullptr;
  TXPanelGroup* second = nullptr;
};

}  // namespace qv::navmenu::test
