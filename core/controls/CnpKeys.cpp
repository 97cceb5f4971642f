#include "core/controls/CnpKeys.h"

namespace cnpkeys {

EditState PressKey(EditState state, Key key, QChar digit, int maxLength)
{
    switch (key) {
    case Key::Backspace:
        if (!state.DeleteSelection() && state.selStart > 0) {
            state.text.remove(state.selStart - 1, 1);
            --state.selStart;
        }
        return state;
    case Key::Delete:
        if (!state.DeleteSelection() && state.selStart < state.text.size())
            state.text.remove(state.selStart, 1);
        return state;
    case Key::Digit:
        state.DeleteSelection();
        if (state.text == QLatin1String("0")) {
            state.text.clear();
            state.selStart = 0;
        }
        if (state.text.size() >= maxLength)
            return state;
        if (state.selStart < state.text.size() && state.text.at(state.selStart) == u'-')
            return state;
        state.text.insert(state.selStart, digit);
        ++state.selStart;
        return state;
    case Key::Other:
        break;
    }
    return state;
}

} // namespace cnpkeys
