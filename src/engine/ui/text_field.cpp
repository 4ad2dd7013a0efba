/*
 * Edits one line of text held as code points, with a caret index into them and a separate string
 * for what the input method is still composing. BeginEditing subscribes to the input's events,
 * which reach Insert, OnKey or the composition; each change ends in Refresh, which rebuilds the
 * label, caret and hint from that state. EndEditing drops the subscriptions and commits the
 * composition. The caret index stays between 0 and the text's length, which the erasing and
 * inserting rely on.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace tavern {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kHintAlpha = 0.5f;

Label& AddLine(Node& field, std::string name) {
    auto& label = field.AddChild(std::move(name)).Fill({kPadding, 0, kPadding, 0}).Add<Label>();
    label.wrap = false;
    return label;
}

// Not the text's length, since two Arabic letters can join into one.
int CountShown(std::string_view text) {
    return static_cast<int>(RichText::Parse(LiteralText(text)).characters.size());
}

}  // namespace

// Finds its place when it is drawn, so that typing lays nothing out. It underlines what is being composed.
class TextField::Caret : public Graphic {
public:
    explicit Caret(const Label& label) : _label(label) {}

    // Both places count shown characters, not code points. Restarting the clock keeps the caret
    // solid just after a keystroke, as it is drawn in the first half of each blink.
    void Place(int compositionStart, int position) {
        _compositionStart = compositionStart;
        _position = position;
        _placedAt = Engine::Current().realTime();
    }

    void Draw(DrawList& list, const DrawState& state) const override {
        const auto fill = [&](const Rect& rect) {
            list.AddFill(SnapToPixels(state.transform, rect), rect, _label.color.WithAlpha(state.alpha));
        };
        const Rect caret = _label.CaretRect(_position);
        if (_compositionStart < _position) {
            const float start = _label.CaretRect(_compositionStart).x;
            // In right-to-left text the end of the composition lies left of its start, hence the
            // minimum and the absolute width.
            fill({std::min(start, caret.x), caret.Bottom(), std::abs(caret.x - start), kCaretWidth});
        }
        if (std::fmod(Engine::Current().realTime() - _placedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
            fill(caret.Grown(kCaretWidth / 2));
        }
    }

private:
    const Label& _label;
    int _compositionStart = 0;
    int _position = 0;
    double _placedAt = 0;
};

void TextField::OnAdded() {
    Touchable::OnAdded();
    _hint = &AddLine(node(), "Hint");
    _hint->node().alpha = kHintAlpha;
    _label = &AddLine(node(), "Text");
    _caret = &_label->node().Add<Caret>(*_label);
    onClick.Subscribe(*this, [this] {
        BeginEditing();
        // Has to follow BeginEditing, which puts the caret at the end of the text.
        MoveCaretTo(pressPixel());
    });
    // Comes last, as it uses both labels and the caret.
    Refresh();
}

std::string TextField::Text() const {
    return EncodeUtf8(_text);
}

void TextField::SetText(std::string_view text) {
    _text.clear();
    _caretIndex = 0;
    // Goes through the same filter and limit as typing, and also clears any composition and
    // redraws.
    Insert(text);
}

void TextField::BeginEditing() {
    if (_isEditing || !interactable) return;
    _isEditing = true;
    _caretIndex = _text.size();
    Input& input = Input::Current();
    input.textFocus = node();
    // This and the next three subscriptions share _whileEditing, so EndEditing can drop them all
    // at once.
    input.typed.Subscribe(_whileEditing, [this](const std::string& text) { Insert(text); });
    input.keyPressed.Subscribe(_whileEditing, [this](Key key) { OnKey(key); });
    input.composed.Subscribe(_whileEditing, [this](const std::string& text) {
        _composition = text;
        Refresh();
    });
    input.pressed.Subscribe(_whileEditing, [this](Vec2, Touchable* hit) {
        if (hit != this) EndEditing();
    });
    _input = input;
    Refresh();
    onSelect.Raise();
}

void TextField::EndEditing() {
    // Clearing the flag first makes a second call do nothing, for instance when the field is
    // hidden after Enter, and lets the Refresh inside Insert hide the caret.
    if (!std::exchange(_isEditing, false)) return;
    _whileEditing.Renew();
    if (_input && _input->textFocus.Get() == &node()) _input->textFocus = nullptr;
    // The last syllable of a Korean name is still being composed when the player taps elsewhere.
    Insert(std::exchange(_composition, {}));
    onEndEdit.Raise();
}

// The limit counts code points, not bytes. A character that is refused is skipped and the rest go
// on; once the limit is reached, the remainder is dropped.
void TextField::Insert(std::string_view text) {
    while (!text.empty() && _text.size() < characterLimit) {
        const char32_t character = TakeCharacter(text);
        if (!Fonts::IsInvisible(character) && Fonts::HasCharacter(character))
            _text.insert(_caretIndex++, 1, character);
    }
    _composition.clear();
    Refresh();
}

void TextField::OnKey(Key key) {
    // While it composes, the input method has the keys.
    if (!_composition.empty()) return;
    switch (key) {
        case Key::back:
        case Key::enter: return EndEditing();
        case Key::backspace:
            // The index is unsigned, so the check keeps it from wrapping round at the start.
            if (_caretIndex > 0) _text.erase(--_caretIndex, 1);
            break;
        // Erasing at the very end is valid and removes nothing.
        case Key::forwardDelete: _text.erase(_caretIndex, 1); break;
        case Key::left: _caretIndex -= _caretIndex > 0; break;
        case Key::right: _caretIndex += _caretIndex < _text.size(); break;
        case Key::home: _caretIndex = 0; break;
        case Key::end: _caretIndex = _text.size(); break;
        default: return;
    }
    Refresh();
}

void TextField::MoveCaretTo(Vec2 pixel) {
    if (!_composition.empty()) return;
    const float x = _label->node().ToScreen().Inverse().Apply(pixel).x;
    // Tries each gap between code points, both ends included, and measures where the label would
    // draw the caret there. Going through CountShown keeps this right where letters join; of two
    // equally near gaps the earlier wins.
    _caretIndex =
        std::ranges::min(std::views::iota(std::size_t{0}, _text.size() + 1), {}, [&](std::size_t index) {
            return std::abs(_label->CaretRect(CountShown(EncodeUtf8(_text.substr(0, index)))).x - x);
        });
    Refresh();
}

// Shows the composition at the caret without storing it in _text. With "abcd", the caret at 2 and
// "x" being composed, the label reads "abxcd", the underline starts at 2 and the caret stands at
// 3.
void TextField::Refresh() {
    const std::string before = EncodeUtf8(_text.substr(0, _caretIndex));
    _label->SetText(LiteralText(before + _composition + EncodeUtf8(_text.substr(_caretIndex))));
    _caret->Place(CountShown(before), CountShown(before + _composition));
    _caret->SetEnabled(_isEditing);
    _hint->node().SetActive(_text.empty() && !_isEditing);
}

}  // namespace tavern
