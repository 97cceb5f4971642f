#pragma once

#include "core/controls/EditState.h"

// The typing rules of the personal-code edit, apart from the widget.
namespace cnpkeys {

enum class Key { Digit, Backspace, Delete, Other };

// What one key does to the edit; digit is the digit typed for Key::Digit.
EditState PressKey(EditState state, Key key, QChar digit, int maxLength);

} // namespace cnpkeys
