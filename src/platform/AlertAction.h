#pragma once

#include <QString>

#include <functional>

// One button of an alert or action sheet.
struct AlertAction
{
    enum class Style { Default, Cancel, Destructive };

    QString title;
    Style style = Style::Default;
    std::function<void()> handler; // may be empty
};

enum class AlertStyle { Alert, ActionSheet };

// Whether an alert closes only by one of its buttons, or also without an
// answer (Escape, its close button), running no handler then.
enum class AlertClosing { ByButtonOnly, AlsoWithoutAnswer };
