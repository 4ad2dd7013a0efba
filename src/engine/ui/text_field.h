#pragma once

#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "engine/ui/input.h"
#include "engine/ui/touchable.h"

namespace tavern {

// One line of text that the player edits after tapping it. It adds two labels and a caret under its node;
// the frame behind them, and their size and colour, are the builder's.
class TextField : public Touchable {
public:
    std::string Text() const;
    // Raises nothing. Like typing, it leaves out what no font can draw and what is over the limit.
    void SetText(std::string_view text);

    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    // Also by Enter, the back key, a press elsewhere, hiding and pausing. The text is always kept.
    void EndEditing();

    Label& label() const { return *_label; }
    // Shown while the field is empty and not being edited.
    Label& hint() const { return *_hint; }

    bool HandlesTaps() const override { return true; }
    void OnDisable() override { EndEditing(); }
    void OnApplicationPause(bool /*paused*/) override { EndEditing(); }

    std::size_t characterLimit = 16;
    Event<> onSelect;
    Event<> onEndEdit;

protected:
    void OnAdded() override;

private:
    class Caret;

    void Insert(std::string_view text);
    void OnKey(Key key);
    void MoveCaretTo(Vec2 pixel);
    void Refresh();

    std::u32string _text;
    std::string _composition;
    std::size_t _caretIndex = 0;
    bool _isEditing = false;
    Tracked _whileEditing;
    Handle<Input> _input;  // It can be gone before the scene is torn down.
    Label* _label = nullptr;
    Label* _hint = nullptr;
    Caret* _caret = nullptr;
};

}  // namespace tavern
