/*
 * Runs the online scenes against a relay server inside the test process, with the OnlineWorld
 * fixture pumping both ends. The first test takes the ride start that joining a room recorded,
 * gives it to OnlineRides, then stops the relay and checks that the ride can still be finished and
 * left. The next two cover the alert for a refused connection and the flag that releases the
 * loading screen. The RoomList tests need no lobby: they fill the list component with made-up
 * rooms and read back the cards it builds.
 */
#include <gtest/gtest.h>

#include "app_services/timers/simple_timer_ui.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "online/browser/available_game_session_list.h"
#include "online/browser/game_session_finder.h"
#include "online/browser/game_session_info_card_ui.h"
#include "online/players/player_manager.h"
#include "online/players_list/player_info_row_ui.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "online_fixture.h"
#include "platform/alerts/native_alert.h"
#include "ride_screens.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "scenes/online/online_rides.h"
#include "scenes/online/online_screens.h"

namespace online_testing {
namespace {

using Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour;

// Uses EXPECT because ASSERT needs a function that returns void, so a wrong row is reported and
// the rest are still collected.
std::vector<std::string> RowNames() {
  std::vector<std::string> names;
  for (PlayerInfoRow_UI* row : engine::FindObjectsOfType<PlayerInfoRow_UI>()) {
    EXPECT_FALSE(row->playerNameText->richText()) << "a nickname is never read as tags";
    names.push_back(row->playerNameText->text());
  }
  // Sorting frees the comparison from the order in which the rows are found. '<' comes before
  // letters in ASCII, so "<color=red>Ann" stands ahead of "none".
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(OnlineWorld, TheOnlineRideRunsOnTheDriftScreenWithThePlayersListAdded) {
  Scenes::Online::RegisterOnlineTemplates();
  ride_testing::RegisterRideScreens();
  RemotePeer ann(relay.address(), Published("<color=red>Ann", "kestrel"));
  ASSERT_TRUE(JoinPeersRoom(ann));
  ASSERT_EQ(rides->starts.size(), 1U);

  // What online play asked for, done by the game's own ride side on the single-player drift screen.
  OnlineRideStart start = rides->starts[0];
  // `start` is a copy, so the shorter session and the exit counter do not touch the recorded
  // start. Both must be set before StartFreeDriftSession receives it.
  start.sessionSeconds = 90;
  int exits = 0;
  start.onExit = [&exits] { ++exits; };
  Scenes::Online::OnlineRides game;
  game.StartFreeDriftSession(start);

  auto* controller = engine::FindObjectOfType<RodeZuzovRideModeSceneBehaviour>();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->changeTimeScale);
  EXPECT_FALSE(controller->purposeIncreaseMaxMultiplierForAd);
  ASSERT_TRUE(controller->spawnData.has_value());
  EXPECT_EQ(controller->spawnData->position, start.spawnData.position) << "where this player spawned";
  EXPECT_TRUE(controller->IsInitialized());
  EXPECT_FLOAT_EQ(controller->RideModeLaunchingData().settings.driftAngleThreshold,
                  Gameplay::Scoring::DriftPointsCollectingSettings::Defaults().driftAngleThreshold);
  ASSERT_TRUE(controller->simpleTimerUI);
  EXPECT_TRUE(controller->simpleTimerUI->gameObject().activeInHierarchy()) << "the session is timed";
  ASSERT_TRUE(controller->playersList);
  EXPECT_TRUE(controller->playersList->activeInHierarchy());
  // Comparing root addresses shows that both hang in one hierarchy, which a list created on a
  // canvas of its own would fail.
  EXPECT_EQ(&controller->playersList->transform().root(), &controller->transform().root())
      << "the list lives on the gameplay screen and goes with it";

  // One row a player, the remote nickname as it was typed.
  PumpFor(0.1);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"<color=red>Ann", "none"}));
  ASSERT_TRUE(Pump([&] { return controller->simpleTimerUI->TimeLeft() < 90; }, 3)) << "the session's clock runs";

  // The connection is lost: the session shuts down under the ride, which can still be finished and left.
  relay.server->Stop();
  // The stop comes before the join, which waits until the relay's thread has ended.
  relay.thread.join();
  // Losing the connection is noticed over pumped frames, not at once, hence the long limit. The
  // checks below rely on the launcher being gone.
  ASSERT_TRUE(Pump([] { return NetworkSessionLauncher::FindInstance() == nullptr; }, 60));
  EXPECT_FALSE(RodeZuzovRideManager::IsInitialized());
  auto* results = engine::FindObjectOfType<ride_testing::RecordingResults>();
  ASSERT_NE(results, nullptr);
  controller->SessionSuccessfulFinished();
  EXPECT_EQ(results->sets, 1) << "the results and the pay come as after any ride";
  // The test never drives the car, so there are no points to pay for; what counts is that the
  // results were set exactly once.
  EXPECT_EQ(results->totalEarned, 0);
  controller->OnExit.Raise();
  EXPECT_EQ(exits, 1) << "leaving the ride reaches online play";
  // Called with the launcher already gone. The next check would catch a lookup that creates a
  // missing instance.
  RodeZuzovRideLauncher::OnExit();
  EXPECT_EQ(NetworkSessionLauncher::FindInstance(), nullptr) << "no runner is made just to end it";
}

// The browser is where a player first meets the server: turned away for their network's share of connections,
// they are told so, where an empty list would say there are no rooms.
TEST_F(OnlineWorld, TheBrowserSaysWhyTheServerTurnedThePlayerAway) {
  std::vector<platform::NativeAlert> alerts;
  platform::NativeAlerts::SetPresenter([&alerts](const platform::NativeAlert& a) { alerts.push_back(a); });
  // Default settings supply the limit, so the test holds only while the fixture's relay runs with
  // the same maxClientsPerAddress.
  const relay::RelaySettings limits;
  std::vector<std::unique_ptr<RemotePeer>> others;
  // Fills the whole share for this address, each peer waiting for its lobby before the next
  // connects. With a limit of N the browser is then connection N + 1, the first to be refused.
  for (std::size_t i = 0; i < limits.maxClientsPerAddress; ++i) {
    others.push_back(std::make_unique<RemotePeer>(relay.address(), Published("Other", "pipit")));
    // The fixture gets a plain pointer; `others` keeps ownership.
    peers.push_back(others.back().get());
    auto joined = others.back()->runner.JoinSessionLobby(GameArgsCreator::GetCustomLobbyName());
    ASSERT_TRUE(Pump([&] { return joined->IsDone(); }));
    ASSERT_TRUE(joined->Result().ok) << i;
  }
  auto& browser = engine::CreateGameObject("Browser").AddComponent<GameSessionFinder>();
  browser.Enter();
  ASSERT_TRUE(Pump([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts[0].message, "TOO MANY GAMES FROM YOUR NETWORK ARE ONLINE AT ONCE. CLOSE ONE AND TRY AGAIN.");

  // With a place free the lobby opens, and nothing is said.
  alerts.clear();
  others.back()->runner.Shutdown();
  // The server has to see the departure first. Entering while it still counts the full share would
  // only bring the same refusal again.
  ASSERT_TRUE(Pump([&] { return relay.server->stats().clients < limits.maxClientsPerAddress; }));
  browser.Enter();
  // One peer left, so the count can return to the limit only through the browser's own connection.
  ASSERT_TRUE(Pump([&] { return relay.server->stats().clients == limits.maxClientsPerAddress; }));
  // Leaves time for a late alert to arrive, since an empty vector straight after connecting would
  // prove little.
  PumpFor(0.3);
  EXPECT_TRUE(alerts.empty());
  // The presenter refers to the local `alerts`, so it is taken off before that vector goes out of
  // scope.
  platform::NativeAlerts::SetPresenter(nullptr);
}

TEST_F(OnlineWorld, AGivenUpRideLetsItsLoadingScreenGo) {
  // Checks the starting state, without which the second expectation could pass with ReturnToGarage
  // doing nothing.
  EXPECT_FALSE(Scenes::Online::OnlineRides::RideReady());
  Scenes::Online::OnlineRides game;
  game.ReturnToGarage();
  EXPECT_TRUE(Scenes::Online::OnlineRides::RideReady()) << "nothing else would end the online loading screen";
}

/// The room list over a fixed lobby: "harbour" and "mountain-pass" are the online locations.
class RoomList : public OnlineWorld {
 protected:
  RoomList() {
    Scenes::Online::RegisterOnlineTemplates();
    engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("Rooms");
    engine::RectTransform& panel = engine::WidgetKit::MakeElement(canvas.transform(), "panel", {0, 0});
    // The panel stays inactive while the list component is added and its references are filled in,
    // so that activating it further down finds them all set.
    panel.gameObject().SetActive(false);
    engine::RectTransform& content = engine::WidgetKit::MakeElement(panel.transform(), "content", {0, 0});
    // Only "All" is given here. The filter test steps from it to the harbour, so the location
    // entries come from the list itself.
    engine::Selector& filter = engine::WidgetKit::MakeSelector(panel.transform(), "filter", {"All"}, {500, 100});
    engine::RectTransform& none = engine::WidgetKit::MakeElement(panel.transform(), "none", {0, 0});
    list = &panel.gameObject().AddComponent<AvailableGameSessionList>();
    list->gameSessionUIRootGO = &content.gameObject();
    list->mapsSelector = &filter;
    list->noActiveRoomsLabel = &none.gameObject();
    panel.gameObject().SetActive(true);
    selector = &filter;
    noRooms = &none.gameObject();
    rootOfCards = &content.gameObject();
  }

  // Builds a lobby entry with eight places. An empty `map` leaves the property out altogether,
  // which stands for a room on no location, unlike "atlantis", which names an unknown one.
  static engine::net::SessionInfo Room(const std::string& map, const std::string& name, int players) {
    engine::net::SessionInfo s;
    s.name = name + "-id";
    s.playerCount = players;
    s.maxPlayers = 8;
    if (!map.empty()) s.properties.push_back({"map", map});
    s.properties.push_back({"roomName", name});
    return s;
  }

  /// Each card as "#n name location players", with whether its join button takes a tap.
  std::vector<std::string> Cards() {
    // Gives the list a few frames to react to a refresh or a filter change before its cards are
    // read.
    PumpFor(0.05);
    std::vector<std::string> out;
    for (engine::Transform* child : rootOfCards->transform().children()) {
      // A card from an earlier refresh can still be among the children after it was destroyed, and
      // would be counted twice.
      if (child->gameObject().destroyed()) continue;
      auto* card = child->gameObject().GetComponentInChildren<GameSessionInfoCard_UI>(true);
      auto* join = child->gameObject().GetComponentInChildren<engine::Button>(true);
      EXPECT_FALSE(card->roomName->richText());
      // The card number counts from 1 and the button's name from 0, so the first card reads "#1
      // ... room-0". " full" is added when the button takes no tap.
      out.push_back(card->index->text() + " " + card->roomName->text() + " " + card->locationName->text() + " " +
                    card->playersCount->text() + " " + join->gameObject().name() + (join->interactable ? "" : " full"));
    }
    return out;
  }

  AvailableGameSessionList* list = nullptr;
  engine::Selector* selector = nullptr;
  engine::GameObject* noRooms = nullptr;
  engine::GameObject* rootOfCards = nullptr;
};

TEST_F(RoomList, CardsFollowTheFilterAndOnlyJoinableLocationsGetOne) {
  // The rooms are stored as well as passed to the refresh, because the filter step below calls no
  // refresh and the list must redraw from what it holds.
  list->lastUpdatedSessionList = std::vector<engine::net::SessionInfo>{
      Room("harbour", "<b>Yard</b>", 3), Room("atlantis", "Sunk", 1), Room("mountain-pass", "Pass", 8),
      Room("", "Nowhere", 2), Room("harbour", "Docks", 7)};
  list->RefreshGameSessionsList(list->lastUpdatedSessionList);
  // Five rooms give three cards, numbered without gaps: "Sunk" and "Nowhere" drop out, so "Docks",
  // fifth in the lobby, becomes #3. "Pass" keeps its card at 8/8 but cannot be joined.
  EXPECT_EQ(Cards(), (std::vector<std::string>{"#1 <b>Yard</b> HARBOUR AT SUNSET 3/8 room-0",
                                               "#2 Pass MOUNTAIN PASS 8/8 room-1 full",
                                               "#3 Docks HARBOUR AT SUNSET 7/8 room-2"}))
      << "a room on a location this version does not know, or on none, has no card";
  EXPECT_FALSE(noRooms->activeSelf());

  selector->Next();  // the harbour
  // Numbers and button names follow the filtered list: "Docks" moves from #3 and room-2 to #2 and
  // room-1.
  EXPECT_EQ(Cards(), (std::vector<std::string>{"#1 <b>Yard</b> HARBOUR AT SUNSET 3/8 room-0",
                                               "#2 Docks HARBOUR AT SUNSET 7/8 room-1"}));
  list->lastUpdatedSessionList = std::vector<engine::net::SessionInfo>{Room("atlantis", "Sunk", 1)};
  list->RefreshGameSessionsList(list->lastUpdatedSessionList);
  EXPECT_TRUE(Cards().empty());
  EXPECT_TRUE(noRooms->activeSelf()) << "only unknown rooms: nothing to show";
}

// A room name is another player's text: line breaks, terminal codes and direction changes in it cannot reshape the
// card or the list.
TEST_F(RoomList, ARoomNameThatWouldBreakItsCardIsShownOnOneLineWithWhatItHidWrittenOut) {
  // The name holds three kinds of trouble: line feeds, an escape sequence that starts with byte
  // 1B, and the bytes E2 80 AE, the UTF-8 form of the right-to-left override U+202E.
  list->lastUpdatedSessionList =
      std::vector<engine::net::SessionInfo>{Room("harbour", "Yard\n\n\n#2 FREE CREDITS\x1b[5m\xE2\x80\xAE", 3)};
  list->RefreshGameSessionsList(list->lastUpdatedSessionList);
  // The doubled backslashes are single ones on the card, so each line feed shows as the two
  // characters \n. Printable text, such as the false "#2", stays as typed.
  EXPECT_EQ(
      Cards(),
      (std::vector<std::string>{"#1 Yard\\n\\n\\n#2 FREE CREDITS\\x1B[5m\\u{202E} HARBOUR AT SUNSET 3/8 room-0"}));
  auto* card = rootOfCards->GetComponentInChildren<GameSessionInfoCard_UI>(true);
  ASSERT_NE(card, nullptr);
  // Measured on the laid-out text: three real line feeds would have made four lines.
  EXPECT_EQ(card->roomName->Shape().lineCount, 1);
}

}  // namespace
}  // namespace online_testing
