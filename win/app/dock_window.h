#pragma once

#include <array>
#include <functional>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/dock_options.h"
#include "core/anim/item_add_delete.h"
#include "core/anim/launch_bounce.h"
#include "core/anim/panel_slide.h"
#include "core/anim/reorder_slide.h"
#include "core/anim/slot_animation.h"
#include "core/anim/stack_bounce.h"
#include "core/anim/zoom_fade.h"
#include "core/config/languages.h"
#include "core/pointer/pointer_state.h"
#include "core/pointer/press.h"
#include "core/config/settings_store.h"
#include "core/menu/popup_menu.h"
#include "core/sound/dock_sounds.h"
#include "core/dock/dock_state.h"
#include "core/dock/item_list.h"
#include "core/io/save_notices.h"
#include "win/app/dock_timers.h"
#include "win/app/layer_window.h"
#include "win/app/pointer_coalescer.h"
#include "win/skins/skin_loader.h"
#include "win/dock/dock_renderer.h"
#include "win/common/ui_queue.h"
#include "win/dock/drag_window.h"
#include "win/dock/icon_worker.h"
#include "win/dock/item_environment.h"
#include "win/trash/folder_change_watch.h"
#include "win/trash/trash_monitor.h"
#include "win/watch/finder_changes.h"
#include "win/common/window_base.h"
#include "win/hook/hook_library.h"
#include "win/launch/shell_place_maker.h"
#include "core/stacks/stack_queue.h"
#include "win/stacks/hover_caption_window.h"
#include "win/stacks/preview_window.h"
#include "win/stacks/stack_window.h"
#include "win/docklets/docklet_plugins.h"
#include "core/docklets/docklets_data.h"
#include "core/docklets/docklet_instances.h"
#include "win/launch/click.h"
#include <random>
#include "win/tasks/task_informer.h"
#include "core/dragdrop/drop_decision.h"
#include "win/dragdrop/drop_target.h"
#include "win/editor/editor_dialog.h"
#include "win/settings/parameters_host.h"

namespace qv::win {

class TfrmMinMax;

// The process-wide services the dock window works with. They are made before
// the dock window and released after it.
struct DockServices {
  TSettings& settings;
  TLanguages& languages;
  TSkinLoader& skins;
  TDockSounds& sounds;
  MenuPlatform& menuPlatform;
};

// Why start-up could not finish; the message is shown captioned "Error".
struct StartupFailure {
  std::wstring message;
  std::wstring title = L"Error";
};

// Which items' pictures a relayout composes again: every one within reach
// (the size or the skin changed), or only those that came into reach.
enum class Recompose { All, Missing };
// Whether a relayout repaints the whole dock, or only what a change of the
// panel's width calls for.
enum class Repaint { All, WhatChanged };
// Whether a new item's slot opens with the animation, or the dock is laid
// out again at once (several items added together).
enum class AddMotion { Animated, AtOnce };

// The dock window: it shows the icons and owns the item list.
class TfrmKelvDock : public TWindowBase,
                     public LayerEvents,
                     private StackWindowHost,
                     private ParametersHost {
 public:
  explicit TfrmKelvDock(DockServices services) : services_(services) {}
  ~TfrmKelvDock() override;

  bool Create(HWND owner);

  // The start-up sequence; on failure the caller reports it and ends.
  std::optional<StartupFailure> RunStartup();
  void ShowDock();
  // The window that carries a dragged icon and plays the poof.
  bool CreateMoveWindow();
  // The label for whole grid captions and the preview window; without
  // them captions only stay cut and held presses open nothing.
  void CreateStackSideWindows();

  // Set by a fatal start-up error: shutdown then leaves alone whatever
  // start-up did not reach.
  void SetHalting() { halting_ = true; }

  // What the settings dialog asks of the dock.
  ParametersHost& ParametersSide() { return *this; }
  // Run by the dock menu's Settings entry; until it is set that entry does
  // nothing.
  void UseParametersDialog(std::function<void()> show) { showParameters_ = std::move(show); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void LoadDockOptions();
  bool ChooseLanguage();
  void CreateSurfaces();
  void StartIconWorker();
  void ImageLoaded(const TIconRequest& request);
  void QueueIconCommit();
  // Shows what was drawn into the icons since the last push: the hover
  // caption goes back on top of them, then the changed part is pushed.
  void PresentIcons();
  void LoadDockItems();
  bool SaveDockItems();
  // Saves the options the dock holds into Settings.xml.
  void SaveDockOptions();
  // A failed save is told once per file; the dock keeps its state.
  void TellIfSaveFailed(const std::string& path, const io::WriteResult& result);
  void Relayout(Recompose recompose, Repaint repaint);
  RECT StartupBounds() const;
  bool CreateLayerWindow();
  void AdoptDockWindowStyle();
  void PlaceTopmost(HWND window) const;
  void ArmHook();
  // Starts following the recycle bin when the dock holds a Trash item;
  // whatever adds items calls it. It watches the bin's folders and asks the
  // shell only when they change; where they can't be watched it asks every
  // 500 ms, and that check stops itself once no Trash item is left.
  void FollowTrash();
  // On the watcher's thread: one check on the UI thread for each burst.
  void OnRecycleBinChanged();
  LRESULT OnMinMaxRequest(WPARAM wParam, LPARAM lParam);
  void OnTimer(UINT_PTR id);
  void OnHookRearmTick();
  void OnPointerReport(int x, int y);
  // Animations.
  int LayerTop() const;
  void MoveDockTo(int top);
  void ShowBothWindows();
  void ApplyPanelStep(const PanelStep& step);
  void OnPanelSlideTick();
  void ApplyZoomTick(const ZoomTick& tick, DockTimer timer);
  void OnEnterZoomTick();
  void OnLeaveZoomTick();
  void ApplyBounceTick(const BounceTick& tick, DockTimer timer);
  void OnLaunchBounceTick();
  void OnStackBounceTick();
  void StartBounceOf(TDock& item);
  void OnSlotOpeningTick();
  void OnSlotClosingTick();
  void OnGrowTick();
  void OnSlideTick();
  void CheckTrash();
  // Pointer.
  int WindowTop() const;
  void Hover(PointerPoint client, PointerPoint screen);
  void ResizeStepTo(PointerPoint screen);
  void StopLongPressTimers();
  void DragOff(PointerPoint screen);
  std::string DragShortcutName(const TDock& item) const;
  void DeleteItem(TDock& item, DeleteMode mode);
  void OnMouseDown(UINT message, LPARAM lParam);
  void OnMouseUp(LPARAM lParam);
  void DropReorder(const LeftReleaseOutcome& release);
  void OnGlideTick();
  void OnCaptureLost();
  void ReleaseCaptureQuietly();
  void Click(TDock& item);
  void OnSetCursor();
  // One frame of pointer reports, folded to the last one.
  void OnPointerFrame();
  void OnLayerMouse(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Shutdown();
  // The dock menu.
  void BuildMenus();
  void PopupDockMenu(PointerPoint at);
  bool DockMenuShown() const;
  void PrepareDockMenuForTarget();
  void OnDockMenuHidden(TXMenuItems& items);
  void OnFocusLost(HWND receiving);
  // Opens or closes a stack: as a menu, or in its window.
  void ToggleStack(TDock& item);
  // The menu view of a stack.
  void BuildStackMenu();
  void ShowStackMenu(TDock& item);
  TXMenuItem::ClickHandler StackMenuClick();
  void OnStackMenuHidden(TXMenuItems& items);
  void ConnectMenuCommands();
  using MenuCommand = void (TfrmKelvDock::*)(TDock* target);
  struct NamedCommand {
    std::string_view Name;
    MenuCommand Run;
  };
  // Each dock menu entry named runs its command on the menu's target.
  template <std::size_t N>
  void ConnectCommands(const std::array<NamedCommand, N>& commands) {
    for (const NamedCommand& command : commands)
      ConnectCommand(command.Name, command.Run);
  }
  void ConnectCommand(std::string_view name, MenuCommand run);
  // The item itself while it is still on the dock, else null.
  TDock* StillOnDock(TDock* item) const;
  // Opens the new item's slot with the animation, ending whatever slot
  // animation ran before.
  void OpenSlotFor(TDock& item);
  void FinishAdding(TDock& item, AddMotion motion);
  void FillItemFromPath(TDock& item, std::string path);
  void AddFiles(TDock* target);
  void AddFolder(TDock* target);
  void AddSeparator(TDock* target);
  void AddSpecial(TDock* target, SpecialItem which);
  void AddMyComputer(TDock* target);
  void AddControlPanel(TDock* target);
  void AddTrash(TDock* target);
  void OpenInFileManager(TDock* target);
  void EmptyTrashFromMenu(TDock* target);
  void RemoveFromDock(TDock* target);
  void CloseDock(TDock* target);
  // Stacks from the dock menu.
  void ConnectStackCommands();
  void AddEmptyStack(TDock* target);
  void AddFolderStack(TDock* target);
  // Turns a new item whose Cmd is a folder into a filled folder stack.
  void MakeFolderStackOf(TDock& item);
  void AddFilesToStackFromMenu(TDock* target);
  void AddFolderToStackFromMenu(TDock* target);
  void StackEntriesAdded(TDock& stack);
  void SortStackBy(TDock* target, uint8_t order);
  void ShowStackAs(TDock* target, uint8_t view);
  void ChooseStackIcon(TDock* target);
  void DropStackIconFromMenu(TDock* target);
  // Composes the stack's picture on the dock again and shows it.
  void RedrawStackItem(TDock& stack);
  // The item editor (dock_editor.cpp).
  void EditFromMenu(TDock* target);
  std::optional<EditorFields> RunEditor(HWND owner, EditorSetup& setup);
  void FollowEditedCommand(TDock& item);
  bool EditEntry(TfrmStack& window, TStack& entry) override;
  bool editorOpen_ = false;
  // Folder watching (dock_folder_watch.cpp).
  void StartFolderWatcher();
  void StopWatching(const TDock& item);
  void StopFolderWatcher();
  void FolderChanged(const std::string& folder, ChangeKindSet changes);
  void RefillFolderStack(TDock& stack);
  void ConnectWatchingCommand();
  void SetWatching(TDock* target, bool watching);

  DockServices services_;
  std::string programFolder_;
  THookLibrary hook_;
  TDockTimers timers_;
  TUiQueue uiQueue_;
  TIconWorker worker_;
  TPointerCoalescer pointer_;
  DockOptions options_;
  TDockList items_;
  DockState state_;
  RenderContext renderContext_{items_, options_, services_.skins, state_};
  PanelSlide panelSlide_{state_};
  ZoomFade zoom_{items_.Refs, state_};
  SlotAnimation slots_{items_, state_};
  ItemAddDelete addDelete_{items_, state_};
  LaunchBounce launchBounce_{items_.LaunchList};
  StackBounce stackBounce_{items_.LaunchList};
  ReorderSlide slide_{items_.Refs, state_};
  EndMoveGlide glide_{items_.Refs, state_};
  TTrashMonitor trash_;
  TFolderChangeWatch trashWatch_;
  std::atomic<bool> trashCheckPosted_ = false;
  std::unique_ptr<TFinderChanges> finderChanges_;
  PointerState pointerState_;
  PointerCursor cursor_ = PointerCursor::Default;
  std::unique_ptr<TfrmMove> dragWindow_;
  bool releasingCapture_ = false;
  std::unique_ptr<TDockRenderer> renderer_;
  std::unique_ptr<TItemEnvironment> itemEnvironment_;
  // Off when DockItems.xml could be neither read nor moved aside: it must
  // not be replaced by what the dock shows instead.
  bool itemSavesAllowed_ = true;
  io::TSaveNotices saveNotices_;
  bool iconCommitQueued_ = false;
  std::unique_ptr<TfrmWndLayer> layerWindow_;
  BLENDFUNCTION blend_{};
  std::unique_ptr<TXPopupMenu> dockMenu_;
  std::unique_ptr<TXPopupMenu> stackMenu_;
  bool halting_ = false;
  bool shutDown_ = false;

  // Stacks (dock_stacks.cpp).
  void OpenStackWindow(TDock& item);
  void WatchClosingStack(TDock& item, TfrmStack& window);
  void CloseStackFromDock(TDock& item);
  void OnStackSpyTick();
  void OnStackWaitTick();
  void CloseStacksOnFocusLoss(HWND receiving);
  // Before an item goes: its stack windows end at once, none refers to it.
  void FinishStacksOf(TDock& item);
  void FreeStackWindowLater(TfrmStack& window);
  void FreeDoneStackWindows();
  void FreeAllStackWindows();
  OpenStacks StacksOpen() const;
  bool IsStackWindow(HWND window) const;
  PressQueries StackPressQueries() const;
  void ShowItemAgain(TDock& item);
  // StackWindowHost
  StackAnchor AnchorOf(const TDock& item) override;
  void EntryChosen(TfrmStack& window) override;
  void CloseWhenShownDue(TfrmStack& window) override;
  void StackHidden(TfrmStack& window) override;
  void ActivateStack(TDock* item, KeepDockFocus keep) override;
  void EntryFreeing(TDock& item, const TStack& entry) override;
  void EntriesChanged(TDock& item) override;
  void StackEmptied(TfrmStack& window) override;
  void GiveDockFocus() override;
  void StackFocusLost(HWND receiving) override;
  HWND DockHandle() const override { return Handle(); }
  MenuPlatform& Menus() override { return services_.menuPlatform; }
  std::string Text(int textId) override;
  void PlayStackSound(const char* event) override;
  TfrmHotText* HoverCaption() override { return hotText_.get(); }
  bool Previewable(const std::string& cmd) override;
  void PreviewFile(const std::string& cmd) override;
  void OnPreviewWaitTick();

  // Declared before the stack windows: they let go of it when they go.
  std::unique_ptr<TfrmHotText> hotText_;
  std::unique_ptr<TfrmPreview> preview_;

  std::vector<std::unique_ptr<TfrmStack>> stackWindows_;
  TStackQueue stackQueue_;
  // Windows done with, freed by the next watch tick outside their own calls.
  std::vector<TfrmStack*> stacksToFree_;

  // Running tasks (dock_tasks.cpp).
  class TaskTimer : public TaskPollTimer {
   public:
    explicit TaskTimer(TDockTimers& timers) : timers_(timers) {}
    void Start(UINT milliseconds) override { timers_.Start(DockTimer::TaskPoll, milliseconds); }
    void Stop() override { timers_.Stop(DockTimer::TaskPoll); }

   private:
    TDockTimers& timers_;
  };
  void StartTaskTracking();
  void TaskChanged(const TTaskInfo& task, TaskState state);
  // Marks the items of every running program again, new ones included.
  void RefreshTaskMarks();
  void OnTaskPollTick();
  void CloseProgramFromMenu(TDock* target);
  TaskTimer taskTimer_{timers_};
  TTaskInformer tasks_{taskTimer_};
  // Program windows minimized into the dock (dock_minimize.cpp).
  void MinimizeIntoDock(HWND window);
  void RestoredElsewhere(HWND window);
  TDock* MinimizedItemOf(HWND window) const;
  TDock* ItemHolding(const TfrmMinMax& form) const;
  RECT SlotOnScreen(const TDock& item) const;
  void MinimizeDone(TfrmMinMax& form);
  // The form calls from its own timer: the item and form go a turn later.
  void RemoveMinimizedItemLater(TfrmMinMax& form);
  void RestoreMinimizedWindow(TDock& item);
  // The owner of the windows in the dock; it outlives every form.
  UniqueWindow hiddenPopup_;

  // Docklets (dock_docklets.cpp).
  class DockletInstances : public ItemListObserver {
   public:
    explicit DockletInstances(TfrmKelvDock& dock) : dock_(dock) {}
    void DockletInstanceFreed(int32_t dockletIndex, int32_t dockletId) override;

   private:
    TfrmKelvDock& dock_;
  };
  void LoadDocklets();
  void ConnectDocklets();
  void DetachDocklets();
  void UnloadDocklets();
  void AddDockletMenuEntries();
  void AddDockletItem(TDock* target, int32_t plugin);
  TXData* DockletHost(int32_t plugin) const;
  BitmapPtr DockletPicture(const TDock& item);
  void RefreshDockletCaption(TDock& item);
  BounceRequest ClickDocklet(TDock& item);
  void ConfigureDocklet(TDock* target);
  void DockletMouseMove(const TDock& item, PointerPoint client);
  bool RedrawDockletFor(int32_t plugin, int32_t position);
  // From any thread: a plug-in stored a value.
  void DockletValueStored();
  void OnDockletsSaveTick();
  TXDockletsData dockletsData_;
  std::mt19937 dockletRandom_{std::random_device{}()};
  TInstanceIds dockletIds_{[this] { return static_cast<uint32_t>(dockletRandom_()); }};
  DockletHostServices dockletServices_{dockletsData_, dockletIds_, ".", {}};
  std::unique_ptr<TDockPlugins> plugins_;
  DockletInstances dockletInstances_{*this};
  std::atomic<bool> dockletSavePosted_ = false;
  bool composingDocklet_ = false;
  uint64_t dockletsSaved_ = 0;

  // Files dragged onto the dock (dock_shell_drop.cpp).
  void ConnectDropTarget();
  PointerPoint DockPointOf(POINT screen) const;
  DropTargetKind DropKindOf(const TDock& item) const;
  bool ShellDragEnter(POINT screen);
  void ShellDragOver(POINT screen);
  void HoverDropTarget(TDock& item);
  void OpenDropSlot(TDock* candidate, PointerPoint at);
  // A dock that auto-hid comes back for a drag over its edge.
  void RevealDock();
  void ShellDragLeave();
  void OnDropLeaveTick();
  // Undoes what the drag showed: the new item's slot closes, the target
  // is drawn as before.
  void EndShellDrag();
  void ShellDrop(POINT screen, const std::vector<std::string>& names);
  void DropOnItem(TDock& item, const std::vector<std::string>& names);
  void AddDroppedEntries(TDock& stack, const std::vector<std::string>& names);
  void GiveDockletFiles(TDock& item, const std::vector<std::string>& names);
  void DropAsNewItems(const std::vector<std::string>& names);
  TDropTargetRegistration dropTarget_;

  // Paths other programs ask the dock to keep (dock_add_stack.cpp).
  // The settings dialog's confirm (dock_parameters.cpp).
  DockFigures Figures() const override;
  std::string LoadedSkinFile() const override;
  void BeginConfirm() override;
  bool SaveOptions() override;
  void ApplyLanguageTexts() override;
  bool SwitchSkin(const std::string& package) override;
  void EndConfirm(bool refillFolderStacks) override;
  void GiveSkinPictures();
  void PlaceWindowsAsAtStart();
  void OpenParameters(TDock* target);
  std::function<void()> showParameters_;

  LRESULT OnAddStackMessage(WPARAM wParam);
  void KeepRequestedPath(std::string path, bool asFile);
  void AddRequestedFolderStack(std::string path);
  void AddRequestedEntryTo(TDock& stack, std::string path, bool redrawWindow);
  void AddRequestedOtherStack(std::string path);
  void SaveItemsSoon();
  void OnItemsSaveTick();
};

}  // namespace qv::win
