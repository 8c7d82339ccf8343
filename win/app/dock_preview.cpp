// The windows beside the stacks: the label that shows a cut grid caption
// whole, and the preview that a press held on a picture or video opens.
#include "core/config/languages.h"
#include "win/app/dock_window.h"
#include "win/dock/item_image.h"

namespace qv::win {

void TfrmKelvDock::CreateStackSideWindows() {
  auto label = std::make_unique<TfrmHotText>();
  if (label->Create(Handle()))
    hotText_ = std::move(label);
  PreviewServices services{
      services_.skins, services_.menuPlatform,
      [this] { return TextOr(services_.languages, TextId::SetDesktopPicture, ""); },
      [this] { return options_.PreviewTimeStart; },
      [this](const std::string& path) { return GetFileClass(services_.settings, path); }};
  auto preview = std::make_unique<TfrmPreview>(std::move(services));
  if (preview->Create(Handle()))
    preview_ = std::move(preview);
}

bool TfrmKelvDock::Previewable(const std::string& cmd) {
  if (!preview_ || cmd.empty())
    return false;
  const FileClass kind = GetFileClass(services_.settings, cmd);
  return kind == FileClass::Picture || kind == FileClass::Video;
}

void TfrmKelvDock::PreviewFile(const std::string& cmd) {
  if (preview_)
    preview_->Preview(cmd);
}

// The press ends without a click: the release over the item starts nothing.
void TfrmKelvDock::OnPreviewWaitTick() {
  timers_.Stop(DockTimer::PreviewWait);
  TDock* pressed = items_.Refs.PressedItem;
  if (pressed == nullptr || !state_.ButtonDown || state_.Dragging)
    return;
  const std::string cmd = pressed->Cmd;
  items_.Refs.PressedItem = nullptr;
  state_.ButtonDown = false;
  ReleaseCaptureQuietly();
  renderer_->DrawItem(pressed);
  PresentIcons();
  PreviewFile(cmd);
}

}  // namespace qv::win
