/*
 * Holds one field's state. Each setter returns early when the value is unchanged, so its change
 * signal fires only on a real change.
 */
#include "calculate/InputField.h"

#include <algorithm>

InputField::InputField(int tag, QObject *parent)
    : QObject(parent)
    , m_tag(tag)
{
}

void InputField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    // Re-clamps the old selection to the new text: a cursor at 8 moves to 3 when the text shrinks
    // to three characters.
    setSelection(m_selectionStart, m_selectionEnd);
}

void InputField::setPlaceholder(const QString &placeholder)
{
    if (placeholder == m_placeholder)
        return;
    m_placeholder = placeholder;
    emit placeholderChanged();
}

void InputField::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void InputField::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void InputField::setSelection(int start, int end)
{
    const int length = int(m_text.size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    // A reversed pair is swapped, so (5, 2) becomes start 2 and end 5.
    if (start > end)
        std::swap(start, end);
    if (start == m_selectionStart && end == m_selectionEnd)
        return;
    m_selectionStart = start;
    m_selectionEnd = end;
    emit selectionChanged();
}

void InputField::setFrame(Frame frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit frameChanged();
}
