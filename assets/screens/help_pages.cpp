#include "help_pages.h"

#include <array>
#include <string_view>

#include "paint.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr QRgb BodyText = 0xd4dde2;
constexpr QRgb Upgrade = 0x9edc84;
constexpr QRgb Armour = 0x8cc8f4;
constexpr QRgb Special = 0xcfb0f6;
constexpr QRgb Weapon = 0xffa484;
constexpr QSize TileSize{32, 32};

struct TItem {
  int Kind;
  QRgb Color;
  const char* Name;
  const char* Effect;
};

// Column by column; related items stand together.
constexpr std::array<TItem, 25> Items{{
    {0, Upgrade, "Speed Up", "Speed +1: drive and\nreload faster."},
    {1, Upgrade, "Armor Up", "Life +1: your tank takes\none more hit."},
    {2, Upgrade, "Power Up", "Power +1: better weapons,\nmore shots in the air."},
    {3, Upgrade, "LEVEL UP", "Speed, life and power\nall go up by one."},
    {4, Upgrade, "MAX Speed Power", "Top speed and power, and\nMemory of Sea if unarmoured."},
    {18, Upgrade, "MAX Caisson Armor", "Full life and ammunition.\nYour partner gets some too."},
    {9, Brass, "+ 200", "200 points."},
    {10, Brass, "+ 500", "500 points."},
    {11, Brass, "+1000", "1000 points."},
    {12, Brass, "+2000", "2000 points."},
    {5, Armour, "AmphiTank", "Armour: drive across water."},
    {6, Armour, "AntiSkid", "Armour: grip on ice and\nroll over weaker mines."},
    {7, Armour, "Shield of Moon", "Armour: stops shots from the\nfront. AP shots can break it."},
    {8, Armour, "Memory of Sea", "Armour: keep your upgrades\nwhen hit or destroyed."},
    {13, Special, "Who PA Who", "You are invincible\nfor a while."},
    {14, Special, "Flag On Guard", "Shields the flag and hardens\nits walls for a while."},
    {15, Special, "Hold Enemy", "Freezes all enemies\nfor a while."},
    {16, Special, "Bomb !!", "Destroys every enemy\non the field."},
    {17, Special, "+1 UP !!!", "One more spare tank."},
    {19, Weapon, "Caisson", "More ammunition for the\nspecial weapon you carry."},
    {20, Weapon, "Rapid Gun", "50 fast, far-flying shots."},
    {21, Weapon, "Fire Gun", "30 short shots that set\nground and trees on fire."},
    {22, Weapon, "AP Gun", "10 heavy shots that pierce\ntanks, steel and hard walls."},
    {23, Weapon, "Explosion Gun", "20 shells that burst\nin a wide blast."},
    {24, Weapon, "Mine", "15 mines, laid behind you.\nStrong ones throw tanks."},
}};

void Heading(TBrushwork& p, const QImage& backdrop, const QString& title, const QString& page) {
  p.drawImage(0, 0, backdrop);
  p.fillRect(backdrop.rect(), Tint(Ink, 120));
  p.fillRect(QRectF(0, 0, 640, 34), Tint(Ink, 150));
  p.fillRect(QRectF(0, 34, 640, 1), Tint(Brass, 190));
  p.Logo({58, 16}, 15);
  p.Heading({320, 17}, title, 19, Brass, 2);
  p.Label({440, 0, 190, 34}, page, 12, BodyText, Qt::AlignRight | Qt::AlignVCenter);
}

void Panel(TBrushwork& p, const QRectF& box) {
  p.fillPath(Chamfered(box, 4), Fade(box.top(), box.bottom(), Tint(Slate, 225), Tint(0x1c2732, 225)));
}

void Entry(TBrushwork& p, QPointF at, const QString& name, const QColor& color, const QString& text) {
  p.Label({at, QSizeF(0, 15)}, name, 13, color);
  p.Label({at + QPointF(0.4, 0), QSizeF(0, 15)}, name, 13, color);
  for (const QString& line : text.split('\n')) {
    at.ry() += 13;
    p.Label({at + QPointF(0, 2), QSizeF(0, 14)}, line, 11, BodyText);
  }
}

// Writes character codes with one of the game's bitmap fonts.
void Glyphs(TBrushwork& p, const QImage& font, QSize cell, QPoint at, std::string_view codes) {
  for (const char code : codes) {
    p.drawImage(at, Pattern(font, cell, static_cast<unsigned char>(code)));
    at.rx() += cell.width();
  }
}

// A note joined by a line to the thing it explains.
void Callout(TBrushwork& p, QPointF target, QPointF at, const QString& text) {
  p.setPen(Stroke(Brass, 1));
  p.drawLine(target + QPointF(0.5, 0.5), at + QPointF(0.5, 0.5));
  p.fillRect(QRectF(target - QPointF(1, 1), QSizeF(3, 3)), QColor(Brass));
  p.Label({at + QPointF(5, -8), QSizeF(0, 16)}, text, 12, 0xffe6a8);
}

void Display(TBrushwork& p, const QImage& ground, const THelpSheets& sheets) {
  const QRect field(8, 41, 624, 196);
  p.drawImage(field, ground, field);
  p.fillRect(field, Tint(Ink, 130));
  p.setPen(Stroke(Tint(Steel, 160), 1));
  p.drawRect(QRectF(field).adjusted(0.5, 0.5, -0.5, -0.5));
  const auto large = [&](QPoint at, std::string_view codes) { Glyphs(p, sheets.Font, {12, 24}, at, codes); };
  const auto small = [&](QPoint at, std::string_view codes) {
    Glyphs(p, sheets.SmallFont, {8, 16}, at, codes);
  };

  large({16, 46}, "Sc  012450");
  Callout(p, {141, 58}, {156, 58}, "Score");
  large({16, 73}, "\x08\x09\x08\x09");
  Callout(p, {70, 85}, {156, 85}, "Spare tanks");
  small({16, 101}, "  4 Hits +  50");
  Callout(p, {134, 109}, {156, 109}, "Bonus for quick hits");

  large({16, 160}, "\x0a\x0b\x10\x10\x11");
  Callout(p, {56, 157}, {70, 139}, "Life: one bar for each point");
  large({88, 160},
        "\x80\x81"
        "50");
  Callout(p, {141, 172}, {156, 172}, "Special weapon, shots left");
  large({16, 188}, "\x0c\x0d\x04\x05\x0e\x0f\x02\x03\x16\x17");
  Callout(p, {141, 200}, {156, 200}, "Armour you are wearing");
  Callout(p, {22, 215}, {22, 225}, "Speed");
  Callout(p, {72, 215}, {72, 225}, "Power");

  small({300, 48}, "Enemy 12");
  Callout(p, {369, 56}, {384, 56}, "Enemies still to come");
  small({300, 216}, "Credit 2");
  Callout(p, {369, 224}, {384, 224}, "Credits: press Fire to join or continue");

  constexpr QRgb TankKey = qRgb(4, 4, 252);
  constexpr int Carrier = 5;
  constexpr int TealTank = 2;
  p.drawImage(348, 73, Pattern(sheets.Tanks, TileSize, 0, TankKey));
  p.drawImage(382, 73, Pattern(sheets.Tanks, TileSize, TealTank, TankKey));
  Entry(p, {422, 68}, "Players 1 and 2", Snow,
        "Player 1's display is on the left of\nthe screen, player 2's on the right.");
  p.drawImage(382, 120, Pattern(sheets.Tanks, TileSize, Carrier, TankKey));
  Entry(p, {422, 115}, "Carriers", Snow, "Enemies with a green crate drop\na bonus item when destroyed.");
  p.drawImage(382, 167, Pattern(sheets.Flag, TileSize, 0));
  Entry(p, {422, 162}, "Your flag", Snow,
        "Destroy all enemies to win.\nIf the flag falls, the stage is lost.");
}

void Terrain(TBrushwork& p, const QImage& chips) {
  struct TKind {
    int Chip;
    const char* Name;
    const char* Text;
  };
  constexpr std::array<TKind, 7> kinds{{{24, "Brick", "Any shot"},
                                        {40, "Steel", "Four shots"},
                                        {56, "Hard wall", "Heavy shots"},
                                        {60, "Solid", "Never falls"},
                                        {8, "Trees", "Hide, burn"},
                                        {4, "Water", "Stops tanks"},
                                        {0, "Ice", "Slippery"}}};
  Panel(p, {8, 242, 624, 44});
  QPoint at(15, 248);
  for (const TKind& kind : kinds) {
    p.drawImage(at, Pattern(chips, {16, 16}, kind.Chip));
    p.drawImage(at + QPoint(0, 16), Pattern(chips, {16, 16}, kind.Chip + 1));
    Entry(p, at + QPoint(21, 1), kind.Name, Snow, kind.Text);
    at.rx() += 91;
  }
}

void Key(TBrushwork& p, const QRectF& box, const QString& legend) {
  p.Shape(Chamfered(box, 2), QColor(0x76848f));
  p.fillPath(Chamfered(box.adjusted(0, 0, -1, -2), 2), Fade(box.top(), box.bottom(), Snow, 0xc0cad0));
  p.Label(box.adjusted(0, 0, -1, -2), legend, 12, Ink, Qt::AlignCenter);
}

// The keys in the order up, left, down, right, fire, special weapon.
void PlayerKeys(TBrushwork& p, double top, const QString& player, QRgb color, const QStringList& keys) {
  Panel(p, {8, top, 250, 80});
  Entry(p, {16, top + 5}, player, Mix(color, Snow, 0.3), "");
  Key(p, {44, top + 26, 22, 21}, keys[0]);
  for (int i = 0; i < 3; ++i) {
    Key(p, {18.0 + 26 * i, top + 51, 22, 21}, keys[1 + i]);
  }
  p.Label({70, top + 26, 0, 21}, "Drive", 12, BodyText);
  for (int i = 0; i < 2; ++i) {
    Key(p, {112, top + 26 + 25 * i, 42, 21}, keys[4 + i]);
    p.Label({160, top + 26 + 25 * i, 0, 21}, i == 0 ? "Fire" : "Special weapon", 12, BodyText);
  }
}

void Commands(TBrushwork& p) {
  struct TCommand {
    const char* Key;
    const char* Effect;
  };
  constexpr std::array<TCommand, 12> commands{{{"F1", "These help pages"},
                                               {"F4", "Full screen"},
                                               {"F5", "Show the frame rate"},
                                               {"F6", "At most 100 frames/s"},
                                               {"F7", "See-through display"},
                                               {"F8", "Pause when inactive"},
                                               {"F9", "Options"},
                                               {"F10", "Repaint the screen"},
                                               {"F11", "Show chat messages"},
                                               {"F12", "Chat (network game)"},
                                               {"Enter", "Demo or scores to title"},
                                               {"Esc", "Quit the game"}}};
  Panel(p, {263, 291, 369, 165});
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const QPointF at(i < 6 ? 272 : 450, 298 + 26.0 * static_cast<double>(i % 6));
    Key(p, {at, QSizeF(38, 21)}, commands[i].Key);
    p.Label({at + QPointF(45, 0), QSizeF(0, 21)}, commands[i].Effect, 12, BodyText);
  }
}

}  // namespace

QImage ItemHelp(const QImage& backdrop, const THelpSheets& sheets) {
  QImage page(ScreenSize, QImage::Format_RGB32);
  TBrushwork p(page);
  Heading(p, backdrop, "BONUS ITEMS", "1 / 2    Any key: next page");
  QPoint at(7, 40);
  for (const TItem& item : Items) {
    // The four score items say what they are, and need only half the height.
    const bool brief = item.Color == Brass;
    const int height = brief ? 34 : 46;
    if (at.y() + height > page.height() - 4) {
      at = {at.x() + 210, 40};
    }
    Panel(p, QRect(at, QSize(206, height)));
    p.drawImage(at + QPoint(5, height / 2 - 16), Pattern(sheets.Items, TileSize, item.Kind));
    Entry(p, at + QPoint(44, 2), item.Name, item.Color, item.Effect);
    at.ry() += height + 2;
  }
  Panel(p, QRect(at, QSize(206, 142)));
  Entry(p, at + QPoint(10, 10), "Get there first!", Snow,
        "Carriers drop the items, and some\nlie hidden under walls. Enemies can\ntake many of them too, and "
        "turn\nthem against you.\n\nYou carry one armour and one\nspecial weapon at a time.");
  return page;
}

QImage ScreenHelp(const QImage& backdrop, const QImage& ground, const THelpSheets& sheets) {
  QImage page(ScreenSize, QImage::Format_RGB32);
  TBrushwork p(page);
  Heading(p, backdrop, "DISPLAY AND KEYS", "2 / 2    Any key: back to game");
  Display(p, ground, sheets);
  Terrain(p, sheets.Chips);
  PlayerKeys(p, 291, "Player 1", Amber, {"W", "A", "S", "D", "U", "I"});
  PlayerKeys(p, 376, "Player 2", Teal, {"↑", "←", "↓", "→", "Pad 4", "Pad 5"});
  Commands(p);
  p.Label({0, 458, 640, 20},
          "These are the players' standard keys. Choose other keys or a joystick in the options (F9).", 12,
          BodyText, Qt::AlignCenter);
  return page;
}

}  // namespace tarnvik::art
