#pragma once

// The one translation context that holds every key of the app.
inline constexpr char ovraTranslationContext[] = "Ovra";
