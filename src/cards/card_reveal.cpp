/*
 * Runs the popups on which cards turn up: BeginPage clears the stage, AddTiles lays out pooled
 * tiles, and OpenBtn brings in the buttons one by one. `_isEffectComplete` decides what a close
 * does: before it is set, Skip finishes everything at once; afterwards, Proceed leads on. Tiles
 * are switched off and reused from page to page, not destroyed.
 */
#include "cards/card_reveal.h"

#include "flow/game_manager.h"
#include "tables/sound_manager.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr float kStageWidth = 600;
constexpr float kPitch = GatchaCardGetList::kSide + 8;
constexpr float kLargestScale = 1.6f;

struct Spread {
    int columns = 1;
    int rows = 1;
    float scale = 0;
};

// The number of columns at which the tiles can be largest.
Spread BestSpread(int count, float height) {
    Spread best;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up: 10 cards in 4 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        const float scale =
            std::min({kLargestScale, kStageWidth / (columns * kPitch), height / (rows * kPitch)});
        // On a tie fewer rows win, so two cards that reach kLargestScale either way stand side by
        // side, not stacked.
        if (scale > best.scale || (scale == best.scale && rows < best.rows)) best = {columns, rows, scale};
    }
    return best;
}

}  // namespace

void CardReveal::OnDisable() {
    ClearTiles();
    GameManager* hub = GameManager::instance;
    // Another page may have taken the back key since, and its claim must stay.
    if (hub && hub->OnClosePopup == this) hub->OnClosePopup = nullptr;
}

void CardReveal::OnClose() {
    if (_isEffectComplete) {
        Proceed();
    } else {
        Skip();
    }
}

void CardReveal::OnTouchPage() {
    if (!_isEffectComplete) Skip();
}

void CardReveal::ClearTiles() {
    for (GatchaCardGetList* tile : _tiles) tile->SetOffCard();
    _tilesInUse = 0;
}

void CardReveal::BeginPage() {
    _isEffectComplete = false;
    widgets::PlayUi("GetReward");
    GameManager::instance->OnClosePopup = this;
    GameManager::instance->SetPageState();
    ClearTiles();
    for (Node* button : buttons) button->SetActive(false);
}

std::vector<GatchaCardGetList*> CardReveal::AddTiles(int count, float middle, float height) {
    const auto [columns, rows, scale] = BestSpread(count, height);
    std::vector<GatchaCardGetList*> added;
    for (int i = 0; i < count; ++i) {
        if (_tilesInUse == _tiles.size()) {
            _tiles.push_back(&stage->AddChild("Tile").Add<GatchaCardGetList>(*bursts));
        }
        Node& tile = added.emplace_back(_tiles[_tilesInUse++])->node().Wake();
        const int row = i / columns;
        // The last row may be short and is centred on its own: of 10 cards in 4 columns, the last
        // 2 stand at -0.5 and 0.5 cells from the middle.
        const int inRow = std::min(columns, count - row * columns);
        const Vec2 cell{i % columns - (inRow - 1) / 2.0f, row - (rows - 1) / 2.0f};
        tile.position = Vec2{0, middle} + cell * (kPitch * scale);
        tile.scale = {scale, scale};
    }
    return added;
}

void CardReveal::OpenBtn(double delay, double settle) {
    RestartRoutine(_btnAnim, ShowButtons(delay, settle));
}

Routine CardReveal::ShowButtons(double delay, double settle) {
    constexpr double kStagger = 0.1;
    for (Node* button : buttons) {
        // The first button waits for `delay`, and each later one for kStagger.
        co_await Seconds(std::exchange(delay, kStagger));
        SoundManager::instance->Play(Audio::get, "Product");
        button->SetActive(true);
    }
    // Until `settle` has passed, a close still skips instead of proceeding.
    co_await Seconds(settle);
    _isEffectComplete = true;
}

void CardReveal::Skip() {
    _isEffectComplete = true;
    // Stopped first, so that the routine does not go on to show the buttons again with their
    // sounds.
    _btnAnim.Stop();
    for (GatchaCardGetList* tile : _tiles) tile->SetComplete();
    for (Node* button : buttons) {
        button->SetActive(true);
        // Comes after SetActive, so that an entrance begun by showing the button is finished too.
        tween::Complete(*button);
    }
}

}  // namespace tavern
