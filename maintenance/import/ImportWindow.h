#pragma once

// The import of the previous generation as the register editor offers it: the old folder, the
// options dialog TPreluareMod, the progress window and the messages.

namespace reg {
class RegisterContext;
}
class TPreluareMod;

namespace importgen {

// TEvidente.ImportPreviousGeneration: true when the previous generation's data replaced the
// register and the program must end. False, with nothing changed, for a read-only user (told
// so), when no old folder is found or picked, when the options are cancelled, and when a step
// fails (its error shown).
bool ImportPreviousGeneration(const reg::RegisterContext &context, TPreluareMod &options);

} // namespace importgen
