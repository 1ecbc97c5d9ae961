/*
 * Keeps the single ProgramState in a function-local static, built on the first call.
 */
#include "main_window/program_state.h"

namespace quenra {

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace quenra
