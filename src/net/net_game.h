// What the network side asks of the game that it serves, so that it needs no game of its own.
#pragma once

#include <string>

#include "base/color.h"

namespace tarnvik {

class TWorld;

class TNetGame {
 public:
  virtual ~TNetGame() = default;

  virtual TWorld& GameWorld() = 0;
  // The fire button of a player slot as the play rules take it; true when the player took the tank.
  virtual bool FireButton(int player) = 0;

  virtual std::string StageInPictureName() const = 0;
  // The stage's own background, also while a help page stands in its place.
  virtual std::string BackgroundPictureName() const = 0;
  virtual bool BackgroundTileH() const = 0;
  virtual bool BackgroundTileV() const = 0;

  // A client's window: pictures are read only when their names change.
  virtual void SetStageInPicture(const std::string& name) = 0;
  virtual void SetBackground(const std::string& name, TColor color) = 0;
  // Before a host message is acted on: sets up the display if it is not yet, and handles the window's
  // waiting events (keys, posted messages, painting), so that a client keeps up with its own window.
  virtual void PrepareForHostMessage() = 0;
  // A help page that was just turned to is shown.
  virtual void DrawPendingPicture() = 0;
  // Whether a help page or a dialog holds the drawing.
  virtual bool DrawingHeld() const = 0;
  // Shows what was drawn on the whole surface.
  virtual void Present() = 0;
  // Closes the in-game option dialog when it is open.
  virtual void CloseOptionDialog() = 0;
  // A message box of the game window, with the caption "游戏结束"; the text is UTF-8.
  virtual void ShowGameOverBox(const std::string& text) = 0;
  // Posts the window's close.
  virtual void CloseWindow() = 0;
  // The players or their rights may have changed.
  virtual void RefreshPlayers() = 0;
};

}  // namespace tarnvik
