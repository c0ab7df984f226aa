#include "shell/first.h"

#include "content/scratch_location.h"
#include "platform/gfx/cursor_file.h"
#include "platform/sys/content_error.h"
#include "platform/sys/scratch_file.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "platform/ui/timer.h"
#include "shell/lit_looks.h"
#include "shell/menu_entries.h"
#include "shell/shell.h"

namespace varendal::shell {
namespace {

ui::Image& Picture(ui::Form& form, Shell& shell, const std::string& name, const gfx::Rect& at) {
  ui::Image& image = ui::Place<ui::Image>(form, name, at);
  shell.LoadArt(image, form.class_name());
  return image;
}

std::string LargeName(int entry) { return entry == 19 ? "mgg19" : "MGG" + std::to_string(entry); }

}  // namespace

TFfirst::TFfirst(ui::Application& app, Shell& shell) : Form(app, "TFfirst"), shell_(shell) {
  color = gfx::MakePixel(0, 0, 0);
  SetBounds(0, 0, 636, 457);  // as designed; 640x480 whenever it is shown
  // The help key opens the help file at its contents, the menu's own topic.
  OnKeyDown = [this](Form&, int& key, unsigned) {
    if (key == ui::keys::kF1 && !Exiting) shell_.OpenHelp("cs01");
  };

  // Back to front, in the order the menu was designed.
  m2 = &Picture(*this, shell_, "m2", kMenuBackground);
  m2->Hide();
  for (const MenuEntry& entry : kMenuEntries) {
    ui::Image& large = Picture(*this, shell_, LargeName(entry.number), entry.large_picture);
    large.Hide();
    large_[static_cast<std::size_t>(entry.number - 1)] = &large;
  }
  mggg19 = &ui::Place<ui::Image>(*this, "mggg19", kMenuEntries[18].large_picture);
  mggg19->AssignPicture(*large_[18]);
  mggg19->SendToBack();

  m1 = &Picture(*this, shell_, "m1", kMenuBackground);
  m1->OnMouseMove = [this](ui::Control&, unsigned, int, int) { LeaveEntries(); };
  m1->OnClick = [this](ui::Control&) { BackgroundClicked(); };

  for (const MenuEntry& entry : kMenuEntries) {
    ui::Image& spot = ui::Place<ui::Image>(*this, "mg" + std::to_string(entry.number), entry.hot_spot);
    spot.tag = entry.number;
    spot.SetCursor(2);
    spots_[static_cast<std::size_t>(entry.number - 1)] = &spot;
  }
  // One click and one move handler for all nineteen; the tag tells them apart.
  const ui::Control::ClickHandler click = [this](ui::Control& sender) { ChooseEntry(static_cast<ui::Image&>(sender)); };
  const ui::Control::MouseMoveHandler move = [this](ui::Control& sender, unsigned, int, int) {
    HoverEntry(static_cast<ui::Image&>(sender));
  };
  for (ui::Image* spot : spots_) {
    spot->OnClick = click;
    spot->OnMouseMove = move;
  }
  spots_[16]->hint = "about program";
  spots_[17]->hint = "about quorvanel";
  spots_[18]->hint = "help";

  ms2 = &Picture(*this, shell_, "ms2", kSoundButtons);
  ms2->hint = "sounds";
  ms2->SetCursor(2);
  ms2->OnClick = [this](ui::Control&) { SoundClicked(); };
  ms1 = &Picture(*this, shell_, "ms1", kSoundButtons);
  ms1->hint = "mute";
  ms1->SetCursor(2);
  ms1->OnClick = [this](ui::Control&) { MuteClicked(); };

  exit_.emplace(*this, shell_, class_name(), kExitButtons, "out2", "out1", "exit", [this] { StartExit(); });

  Timer1 = &ui::Create<ui::Timer>(*this, "Timer1", 1000, false);
  Timer1->OnTimer = [this](ui::Timer&) { DispatchChosen(); };
  Timer3 = &ui::Create<ui::Timer>(*this, "Timer3", 4000, false);
  Timer3->OnTimer = [this](ui::Timer&) { FinishExit(); };

  OnShow = [this](Form&) { MenuShown(); };
  // Closing the menu by any other means than its exit is refused and starts the exit.
  OnCloseQuery = [this](Form&) {
    ChosenPicture = nullptr;
    StartExit();
    return false;
  };
  MenuCreated();
}

void TFfirst::MenuCreated() {
  Exiting = false;
  caption = "varendal";
  large_[18]->SendToBack();
  shell_.SoundOn = true;
  HighlightedEntry = nullptr;
  content::LocateScratchDir(shell_.scratch());
  if (!shell_.scratch().dir.empty()) sys::RemoveScratchFile(shell_.scratch().File("~~~.mpg"));
}

void TFfirst::MenuShown() {
  SetSize(640, 480);
  CenterOnDesktop();
  LoadCursors();
}

void TFfirst::LoadCursors() {
  for (const auto& [slot, name] : kCursorFiles) {
    try {
      const std::filesystem::path file = shell_.disc().Resolve(name);
      app().SetCursorSlot(slot, gfx::LoadCursorFile(file, name));
    } catch (const sys::ContentError& error) {
      app().Log(std::string("cursor ") + name + " failed: " + error.cause());
    }
  }
}

void TFfirst::HoverEntry(ui::Image& spot) {
  if (HighlightedEntry == &spot) return;
  if (HighlightedEntry) HighlightedEntry->ClearPicture();
  // The entry's own rectangle of the lit background, pixel for pixel.
  if (m2->has_picture()) LightFromSheet(spot, *m2);
  app().Repaint();
  HighlightedEntry = &spot;
}

void TFfirst::LeaveEntries() {
  exit_->Darken();
  if (HighlightedEntry) {
    HighlightedEntry->ClearPicture();
    HighlightedEntry = nullptr;
  }
}

void TFfirst::ChooseEntry(ui::Image& spot) {
  if (Exiting || DispatchPending) return;
  DispatchPending = true;
  if (shell_.SoundOn) shell_.PlayEffect(97);
  shell_.OpenedFromMenu = true;
  ChosenEntry = spot.tag;
  if (ChosenPicture) ChosenPicture->SendToBack();
  // "MGG" and the entry's number, found without regard to case: entry 19 finds mgg19.
  ChosenPicture = FindAs<ui::Image>("MGG" + std::to_string(ChosenEntry));
  if (ChosenPicture) {
    ChosenPicture->BringToFront();
    ChosenPicture->Show();
  }
  Timer1->Start();
}

void TFfirst::DispatchChosen() {
  Timer1->Stop();
  if (shell_.SoundOn) shell_.PlayEffect(26);
  // The large picture goes and the next choice is allowed also when the screen fails to
  // open; the error then reaches the error box.
  try {
    OpenChosenScreen();
  } catch (...) {
    if (ChosenPicture) {
      ChosenPicture->SendToBack();
      ChosenPicture->Hide();
    }
    DispatchPending = false;
    throw;
  }
  if (ChosenPicture) {
    ChosenPicture->SendToBack();
    ChosenPicture->Hide();
  }
  DispatchPending = false;
}

void TFfirst::OpenChosenScreen() {
  if (ChosenEntry == 19) {
    shell_.OpenHelp("cs01");
    return;
  }
  auto screen = shell_.screens.find(ChosenEntry);
  if (screen == shell_.screens.end()) {
    app().Log("entry " + std::to_string(ChosenEntry) + " opens nothing yet");
    return;
  }
  screen->second();
}

void TFfirst::BackgroundClicked() {
  if (!Exiting && ChosenPicture) ChosenPicture->SendToBack();
}

void TFfirst::StartExit() {
  Exiting = true;
  if (shell_.SoundOn) shell_.PlayEffect(98);
  Timer3->Start();  // a second request keeps the running delay as it is
}

void TFfirst::FinishExit() {
  Timer3->Stop();
  Release();
  app().Terminate();
}

void TFfirst::MuteClicked() {
  if (shell_.SoundOn) shell_.PlayEffect(53);
  shell_.SoundOn = false;
  ms2->BringToFront();
}

void TFfirst::SoundClicked() {
  shell_.SoundOn = true;
  shell_.PlayEffect(53);
  ms1->BringToFront();
}

}  // namespace varendal::shell
