/*
 * Builds the online screens as trees of widgets in code and hands the finished parts to the
 * components that run them. Each builder makes its elements, adds the component, fills in its
 * pointers and hooks up the clicks; those pointers refer to objects the scene holds, so nothing is
 * freed by hand. The browser is driven from outside through the dock's open and back callbacks,
 * while the gate on the garage button is added later by a helper object that looks the button up.
 * Anchors run from {0, 0} at the top left to {1, 1} at the bottom right, and positive y points
 * down.
 */
#include "scenes/online/online_screens.h"

#include "app_services/ui_shared/ui_resources.h"
#include "engine/net/protocol.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "online/browser/available_game_session_list.h"
#include "online/browser/game_session_finder.h"
#include "online/browser/game_session_info_card_ui.h"
#include "online/browser/multiplayer_access_resolver.h"
#include "online/browser/new_game_session_creator.h"
#include "online/network/multiplayer_content.h"
#include "online/network/network_session_launcher.h"
#include "online/network/networked_object.h"
#include "online/players/car_entity_input_control.h"
#include "online/players/player.h"
#include "online/players_list/player_info_row_ui.h"
#include "online/players_list/players_list_in_the_room.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/online/spin.h"

namespace Scenes::Online {
namespace {

namespace kit = engine::WidgetKit;
using namespace Multiplayer;

// Shared by the card's root and the button inside it, so both keep the same height in the list.
constexpr float kCardHeight = 120;
/// The garage names its ONLINE button so.
constexpr const char* kOnlineButton = "online";

// Dereferences the lookup without a test: pass only components whose object carries a
// RectTransform, as the kit's widgets do.
engine::RectTransform& Rect(engine::Component& c) { return *c.GetComponent<engine::RectTransform>(); }
constexpr float kRowHeight = 64;

// The box becomes the label's sizeDelta as it stands. Callers that put a label in a column with
// controlChildCrossSize pass width 0 and leave the width to the column; elsewhere the width has to
// be given.
engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vector2 box, bool bold = false,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Left) {
  engine::Text& label = kit::MakeLabel(parent, name, text, size, bold, align);
  label.rectTransform().sizeDelta = box;
  return label;
}

// ---- templates ------------------------------------------------------------------------------------------------

void BuildBasePlayer(engine::GameObject& root) {
  root.AddComponent<NetworkedObject>();
  root.AddComponent<Player>();
  root.AddComponent<CarEntityInputControl>();
}

/// A room: number, name, location and players in one row; the whole card is the join button.
void BuildSessionCard(engine::GameObject& root) {
  const engine::Theme& theme = engine::Theme::Get();
  root.AddComponent<engine::RectTransform>().sizeDelta = {0, kCardHeight};
  engine::Button& button = kit::MakeButton(root.transform(), "join", "", "", false, {0, kCardHeight});
  // Fills the card whatever width the list gives it, so a press anywhere on the card is a press on
  // the button.
  Rect(button).Stretch();
  // The kit's button brings its own label: the card's texts replace it.
  if (auto* own = button.GetComponentInChildren<engine::Text>()) own->gameObject().SetActive(false);
  auto& row = button.gameObject().AddComponent<engine::HorizontalLayout>();
  row.padding = {theme.Space(4), theme.Space(4), 0, 0};
  row.spacing = theme.Space(3);
  row.childAlignment = engine::Vector2(0, 0.5F);

  auto& card = root.AddComponent<GameSessionInfoCard_UI>();
  // These texts are added after the lookup of the kit's own label, so that lookup cannot find and
  // hide one of them. The fixed widths in the row add up to 110 + 430 + 330 + 40 + 110 = 1020; the
  // rooms view is 1224 wide, which leaves 204 for four gaps and the side padding. Widen one text
  // and another has to give way.
  card.index = &Label(button.transform(), "index", "#1", theme.fontTitle, {110, 70}, true);
  card.index->color = theme.accent;
  card.roomName = &Label(button.transform(), "room-name", "", theme.fontBody, {430, 60}, true);
  card.locationName = &Label(button.transform(), "location", "", theme.fontSmall, {330, 50});
  card.locationName->color = theme.textDim;
  kit::MakeIcon(button.transform(), "players-icon", "account-multiple", 40).color = theme.textDim;
  card.playersCount =
      &Label(button.transform(), "players", "0/8", theme.fontBody, {110, 60}, true, engine::HorizontalAlign::Right);
  // The button is a child of the object that holds the card, so the captured reference stays good
  // for as long as there is a button to press.
  button.onClick.Add(card, [&card] { card.JoinToGameSession(); });
}

/// A player: the activity dot, the nickname and the car.
void BuildPlayerRow(engine::GameObject& root) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& rt = root.AddComponent<engine::RectTransform>();
  rt.sizeDelta = {0, kRowHeight};
  auto& row = root.AddComponent<engine::HorizontalLayout>();
  row.padding = {theme.Space(2), theme.Space(2), 0, 0};
  row.spacing = theme.Space(2);
  row.childAlignment = engine::Vector2(0, 0.5F);
  auto& info = root.AddComponent<PlayerInfoRow_UI>();
  // Both colours are kept on the row component, because the dot has to change between them after
  // the row is built.
  info.isNotAfkColor = engine::Color{0.35F, 0.92F, 0.5F, 1};
  info.isAfkColor = theme.disabled;
  engine::RectTransform& dot = kit::MakeElement(root.transform(), "activity", {18, 18});
  auto& dotImage = dot.gameObject().AddComponent<engine::Image>();
  // Half of the 18 by 18 element, which turns the square into a round dot.
  dotImage.cornerRadius = 9;
  dotImage.color = info.isNotAfkColor;
  info.afkIndicator = &dotImage;
  // The dot and the two texts take 18 + 190 + 150 = 358 of the 440 the players panel is wide. The
  // remaining 82 must cover the padding of both the panel and the row, plus two gaps.
  info.playerNameText = &Label(root.transform(), "nickname", "", theme.fontSmall, {190, 40}, true);
  // A nickname is shown in the letter case its player chose.
  info.playerNameText->upperCase = false;
  info.playerCarNameText = &Label(root.transform(), "car", "", theme.fontSmall * 0.85F, {150, 40});
  info.playerCarNameText->color = theme.textDim;
}

// ---- the browser ----------------------------------------------------------------------------------------------

/// The room-creation panel over the browser: location, name, create.
engine::GameObject& BuildRoomCreation(engine::Transform& screen, AvailableGameSessionList& list) {
  const engine::Theme& theme = engine::Theme::Get();
  // The veil covers the whole browser and is the object that is switched on and off; the panel
  // hangs below it and follows.
  engine::RectTransform& veil = kit::MakeElement(screen, "room-creation", {0, 0});
  veil.Stretch();
  veil.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.5F};
  // Switched off before the creator component is added further down, so that component has its
  // list, selector and name field by the time the panel is first opened.
  veil.gameObject().SetActive(false);

  engine::Image& panel = kit::MakePanel(veil.transform(), "room-creation-panel", {900, 0});
  // It grows downward as it fits its content: hang it from a point near the top.
  panel.rectTransform().SetAnchor({0.5F, 0});
  panel.rectTransform().anchoredPosition = {0, 190};
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  // The panel is made with height 0 and takes its height from its children, so a new line needs no
  // change to the panel's size.
  column.fitContent = true;
  column.padding = {48, 48, 40, 44};
  column.spacing = theme.Space(4);
  // The children are made with width 0 and get theirs from the column: 900 less 48 of padding on
  // either side gives 804.
  column.controlChildCrossSize = true;
  Label(panel.transform(), "room-creation-title", "NEW ROOM", theme.fontTitle, {0, theme.fontTitle * 1.3F}, true);
  Label(panel.transform(), "room-location-caption", "LOCATION", theme.fontSmall, {0, 34}).color = theme.textDim;
  // Made without options, unlike the browser's filter, which starts with "All". The creator
  // receives it below as its mapsSelector.
  engine::Selector& location = kit::MakeSelector(panel.transform(), "room-location", {}, {0, 104});
  Label(panel.transform(), "room-name-caption", "ROOM NAME", theme.fontSmall, {0, 34}).color = theme.textDim;
  // Room names travel as a session property of at most 64 bytes: twenty letters, fewer of the wider characters.
  engine::InputField& name = kit::MakeInputField(panel.transform(), "room-name", "ROOM NAME", 20, {0, 104});
  // The letter limit and the byte limit both apply. In UTF-8, twenty characters of three bytes
  // take 60 bytes and fit, while characters of four bytes stop at 16.
  name.maxBytes = static_cast<int>(engine::net::kMaxPropertyValueBytes);

  engine::RectTransform& buttons = kit::MakeElement(panel.transform(), "room-creation-buttons", {0, 104});
  auto& row = buttons.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(3);
  // Pushes the pair to the right edge: 280 + 320 and one gap are well short of the 804 available.
  row.childAlignment = engine::Vector2(1, 0.5F);
  engine::Button& cancel = kit::MakeButton(buttons.transform(), "room-cancel", "CANCEL", "close", false, {280, 104});
  engine::Button& create =
      kit::MakeButton(buttons.transform(), "create-room", "CREATE", "flag-checkered", true, {320, 104});

  auto& creator = panel.gameObject().AddComponent<NewGameSessionCreator>();
  creator.availableGameSessionList = &list;
  creator.mapsSelector = &location;
  creator.roomName = &name;
  // The handler copies this pointer, so it needs nothing from this function's locals once the
  // function has returned.
  engine::GameObject* veilObject = &veil.gameObject();
  cancel.onClick.Add(cancel, [veilObject] { veilObject->SetActive(false); });
  create.onClick.Add(create, [&creator] { creator.LaunchNewGameSession(); });
  return veil.gameObject();
}

// What the dock's callbacks need from a finished browser. Both pointers are set on return and
// refer to scene objects that the struct does not own.
struct BrowserParts {
  GameSessionFinder* finder = nullptr;
  engine::GameObject* roomCreation = nullptr;
};

/// The browser in the area the garage docks it in, below the garage's back button: title, then the rooms panel
/// with the location filter on top, the rooms below and NEW ROOM at the top right.
BrowserParts BuildBrowser(engine::Transform& area) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& screen = kit::MakeElement(area, "session-browser", {0, 0});
  screen.Stretch();
  // Built switched off, so that every component wakes with its references wired.
  screen.gameObject().SetActive(false);
  screen.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.6F};
  auto& group = screen.gameObject().AddComponent<engine::CanvasGroup>();

  engine::Text& title =
      Label(screen.transform(), "online-title", "ONLINE FREE DRIFT", theme.fontHero * 0.8F, {1100, 90}, true);
  title.rectTransform().SetAnchor({0, 0});
  // Starts to the right of the back button: 40 of margin, 104 of button, then a gap.
  title.rectTransform().anchoredPosition = {40 + 104 + theme.Space(4), 36};

  engine::Image& panel = kit::MakePanel(screen.transform(), "rooms-panel", {1320, 780});
  panel.rectTransform().SetAnchor({0.5F, 0.5F});
  panel.rectTransform().anchoredPosition = {0, 50};
  engine::Text& filterCaption =
      Label(panel.transform(), "rooms-filter-caption", "LOCATION", theme.fontSmall, {300, 34});
  filterCaption.color = theme.textDim;
  filterCaption.rectTransform().SetAnchor({0, 0});
  filterCaption.rectTransform().anchoredPosition = {48, 40};
  engine::Selector& filter = kit::MakeSelector(panel.transform(), "rooms-filter", {"All"}, {560, 104});
  Rect(filter).SetAnchor({0, 0});
  Rect(filter).anchoredPosition = {48, 82};
  engine::Button& newRoom = kit::MakeButton(panel.transform(), "new-room", "NEW ROOM", "plus", true, {340, 104});
  Rect(newRoom).SetAnchor({1, 0});
  Rect(newRoom).anchoredPosition = {-48, 82};

  // The sizes fit the 1320 by 780 panel. 1224 leaves 48 on either side, in line with the filter
  // and NEW ROOM. In height, 540 of rooms and 40 below them leave 200 at the top, and the filter
  // row ends at 82 + 104 = 186.
  engine::ScrollView& rooms = kit::MakeScrollView(panel.transform(), "rooms", {1224, 540}, theme.Space(2));
  rooms.GetComponent<engine::RectTransform>()->SetAnchor({0.5F, 1});
  rooms.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -40};
  engine::Text& none = Label(panel.transform(), "no-rooms", "NO ROOMS YET. OPEN ONE WITH NEW ROOM.", theme.fontBody,
                             {1100, 80}, false, engine::HorizontalAlign::Center);
  none.color = theme.textDim;
  // The same spot as the joining mark below, about 484 down the 780 panel, so either notice
  // appears in the middle of the rooms area.
  none.rectTransform().SetAnchor({0.5F, 0.62F});

  // Joining the lobby: a turning mark where the rooms will be.
  engine::RectTransform& busy = kit::MakeElement(panel.transform(), "joining-lobby", {600, 160});
  busy.SetAnchor({0.5F, 0.62F});
  engine::Icon& mark = kit::MakeIcon(busy.transform(), "joining-mark", "autorenew", 72);
  mark.color = theme.accent;
  mark.rectTransform().SetAnchor({0.5F, 0});
  mark.gameObject().AddComponent<Spin>();
  engine::Text& joining = Label(busy.transform(), "joining-text", "LOOKING FOR ROOMS", theme.fontSmall, {600, 40},
                                false, engine::HorizontalAlign::Center);
  joining.rectTransform().SetAnchor({0.5F, 1});
  joining.color = theme.textDim;
  // Hidden until the finder, which gets it below as its loopProgressBar, has something to wait
  // for.
  busy.gameObject().SetActive(false);

  // The list has to exist before the room-creation panel and the finder, since both are given a
  // pointer to it.
  auto& list = panel.gameObject().AddComponent<AvailableGameSessionList>();
  // The scroll view's content and not the view itself: the cards must sit on the part that scrolls
  // and is clipped.
  list.gameSessionUIRootGO = &rooms.content->gameObject();
  list.mapsSelector = &filter;
  list.noActiveRoomsLabel = &none.gameObject();

  engine::GameObject& creation = BuildRoomCreation(screen.transform(), list);
  engine::GameObject* creationObject = &creation;
  // Only opens the panel. It is closed by CANCEL, by the dock's back action or by the next opening
  // of the browser.
  newRoom.onClick.Add(newRoom, [creationObject] { creationObject->SetActive(true); });

  auto& finder = screen.gameObject().AddComponent<GameSessionFinder>();
  finder.rootCanvasGroup = &group;
  finder.availableGameSessionList = &list;
  finder.loopProgressBar = &busy.gameObject();
  // Has to stay after the last assignment: this wakes the list and the finder, which by now hold
  // all their references. The room-creation panel has its own switch and remains off.
  screen.gameObject().SetActive(true);
  return {&finder, creationObject};
}

/// Puts the ad gate on the garage's ONLINE button once the garage has made it (after its docked screens), with
/// the panel that offers the ad just above the button.
class OnlineButtonGate : public engine::Component {
 protected:
  void Start() override {
    engine::Button* online = nullptr;
    // The name alone is not enough, as another loaded scene may hold a button called the same; the
    // scene test keeps the gate in this garage. If several match, the last one found is used.
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
      if (button->gameObject().name() == kOnlineButton && button->gameObject().scene() == gameObject().scene()) {
        online = button;
      }
    }
    if (online) BuildGate(*online);
    // The helper has a single task and goes away whether or not a button was found; without one,
    // no gate is built.
    engine::Destroy(gameObject());
  }

 private:
  static void BuildGate(engine::Button& online) {
    const engine::Theme& theme = engine::Theme::Get();
    engine::Image& offer = kit::MakePanel(online.transform(), "online-access", {520, 0});
    // Anchored to the middle of the button's top edge, with the pivot on the panel's own bottom
    // edge, so the panel grows upward as its content gets taller. At 520 wide and shifted by -110,
    // it reaches from 370 left of the button's centre to 150 right of it.
    offer.rectTransform().SetAnchor({0.5F, 0});
    offer.rectTransform().pivot = {0.5F, 1};
    offer.rectTransform().anchoredPosition = {-110, -theme.Space(3)};
    // The panel is a child of the button, so it must be kept out of any layout that arranges the
    // button's own content.
    offer.rectTransform().ignoreLayout = true;
    auto& column = offer.gameObject().AddComponent<engine::VerticalLayout>();
    column.fitContent = true;
    column.padding = {32, 32, 28, 28};
    column.spacing = theme.Space(3);
    column.controlChildCrossSize = true;
    engine::Text& why =
        Label(offer.transform(), "online-access-text", "WATCH A SHORT VIDEO TO PLAY ONLINE", theme.fontSmall, {0, 70});
    why.wrap = true;
    engine::Button& watch = kit::MakeButton(offer.transform(), "get-access", "WATCH", "play-circle", true, {0, 104});
    // Hidden before the gate is added, so the offer does not show unless the gate decides to show
    // it.
    offer.gameObject().SetActive(false);

    // The button is live: the gate decides at once, and again each time the garage's home comes back.
    auto& gate = online.gameObject().AddComponent<MultiplayerAccessResolver>();
    gate.multiplayerButton = &online;
    gate.getAccessPanel = &offer.gameObject();
    // The gate sits on the ONLINE button and WATCH is below that same button, so they disappear
    // together and the reference holds.
    watch.onClick.Add(watch, [&gate] { gate.GetAccess(); });
  }
};

}  // namespace

void RegisterOnlineTemplates() {
  // Registering stores the builder under the template's name; the builder then runs on the root of
  // a new object when one is instantiated.
  engine::Templates::Register({MultiplayerResources::Instance().basePlayer, BuildBasePlayer});
  // Only the player is put on the network launcher's list of allowed templates. The card and the
  // row are local interface and stay off it.
  NetworkSessionLauncher::AllowNetworkedTemplate(MultiplayerResources::Instance().basePlayer);
  engine::Templates::Register({MultiplayerResources::Instance().gameSessionInfoUI, BuildSessionCard});
  engine::Templates::Register({UIShared::UIResources::Instance().playerInfoRow, BuildPlayerRow});
}

void BuildOnlineSessions(GarageDock& dock) {
  BrowserParts browser = BuildBrowser(dock.area);
  // The callbacks outlive this function, so they copy these two pointers instead of referring to
  // the local struct.
  GameSessionFinder* finder = browser.finder;
  engine::GameObject* creation = browser.roomCreation;
  dock.hidesTopBar = true;
  // Closes a room-creation panel left open from the last visit before joining, so the browser
  // opens on its list of rooms.
  dock.onOpen = [finder, creation] {
    creation->SetActive(false);
    finder->Enter();
  };
  // Back closes the room-creation panel first; leaving the browser shuts the runner down. Leaving it for a ride
  // takes it down with the garage instead, and the same runner starts the session.
  dock.onBack = [finder, creation] {
    // True tells the dock that the press has been used up and the browser stays; false lets it
    // close. With the creation panel open it therefore takes two presses to leave, and the finder
    // exits only on the second.
    if (creation->activeSelf()) {
      creation->SetActive(false);
      return true;
    }
    finder->Exit();
    return false;
  };
  // The button does not exist yet at this point, so a separate object is left behind whose Start
  // finds it.
  engine::CreateGameObject("OnlineButtonGate").AddComponent<OnlineButtonGate>();
}

engine::GameObject& BuildPlayersList(engine::Transform& parent) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& root = kit::MakeElement(parent, "players-list", {440, 0});
  // Returned switched off, which lets the caller put it in its place among its siblings and pass
  // it to the ride controller before switching it on. It also means the list component wakes with
  // its rows panel already set.
  root.gameObject().SetActive(false);
  root.SetAnchor({0, 0});
  // Clears the buttons at the top: 36 down to them, 104 of height, then a gap.
  root.anchoredPosition = {40, 36 + 104 + theme.Space(4)};
  // Placed on the root and not on the rows panel, because the list treats the panel's children as
  // its own rows.
  engine::Text& title = Label(root.transform(), "players-title", "PLAYERS", theme.fontSmall, {440, 40}, true);
  title.color = theme.textDim;
  title.rectTransform().SetAnchor({0, 0});
  // The rows sit on the panel itself, which grows with them: the list owns every child of it.
  engine::Image& panel = kit::MakePanel(root.transform(), "players-rows", {440, 0});
  panel.rectTransform().SetAnchor({0, 0});
  // 40 is the height of the title above; change the two together.
  panel.rectTransform().anchoredPosition = {0, 40 + theme.Space(1)};
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  // Made with height 0, the panel is only as tall as the rows it holds plus its padding.
  column.fitContent = true;
  column.padding = {theme.Space(2), theme.Space(2), theme.Space(2), theme.Space(2)};
  column.spacing = theme.Space(1);
  column.controlChildCrossSize = true;
  auto& list = root.gameObject().AddComponent<PlayersListInTheRoom>();
  list.playersInfoSpawnTransform = &panel.gameObject();
  return root.gameObject();
}

}  // namespace Scenes::Online
