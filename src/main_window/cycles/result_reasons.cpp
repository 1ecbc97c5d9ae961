/*
 * Each setter stores its value and emits changed() only when the defaulted equality finds a
 * difference, so a tick repeating the same reasons signals nothing.
 */
#include "main_window/cycles/result_reasons.h"

namespace quenra {

void ResultReasons::setGeneral(const PanelReasons &reasons)
{
    if (reasons == m_general)
        return;
    m_general = reasons;
    emit changed();
}

void ResultReasons::setMotor(const PanelReasons &reasons)
{
    if (reasons == m_motor)
        return;
    m_motor = reasons;
    emit changed();
}

void ResultReasons::setNumberNote(const NumberNote &note)
{
    if (note == m_numberNote)
        return;
    m_numberNote = note;
    emit changed();
}

} // namespace quenra
