#pragma once

#include <string>

#include "core/dock/dock_item.h"
#include "core/stacks/stack_env.h"

namespace qv {

// A new item becomes a stack that mirrors the folder in its Cmd, shown
// automatically and sorted by name; filling it is the caller's next step.
void MakeFolderStack(TDock& item);
// A new item becomes an empty stack that the user fills by hand.
void MakeHandMadeStack(TDock& item);

// Appends a file (a shortcut as its target), captioned by its base name,
// with its picture requested.
TStack& AddFileToStack(TDock& stack, std::string path, StackEnvironment& env);
// Appends a folder, shown at once with the skin's folder picture.
TStack& AddFolderToStack(TDock& stack, const std::string& folder, StackEnvironment& env);

// The picture drawn over the stack's pile; a picture that could not be
// read (null) leaves none. The previous one is freed.
void SetStackIcon(TDock& stack, std::string file, BitmapPtr picture);
void DropStackIcon(TDock& stack);

// The view and order the menu's choices stand for; numbers the stack does
// not know are ignored.
void SetStackView(TDock& stack, uint8_t view);
void SetStackOrder(TDock& stack, uint8_t order);

}  // namespace qv
