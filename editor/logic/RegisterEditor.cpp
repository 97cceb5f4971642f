#include "editor/logic/RegisterEditor.h"

TRegisterEditor *RegisterEditor = nullptr;
