#pragma once

// The catalogue of analytics event names and parameter keys, spelled exactly
// as they are logged. Log them with AnalyticsLogger::logEvent.
class AnalyticsManager
{
public:
    AnalyticsManager() = delete;

    // Top bar and side menu
    static constexpr const char *tappedMenuButton = "tapped_menu_button";
    static constexpr const char *tappedMenuCalculate = "tapped_menu_calculate";
    static constexpr const char *tappedMenuHistory = "tapped_menu_history";
    static constexpr const char *tappedOnboarding = "tapped_onboarding";
    static constexpr const char *tappedPrivacyPolicy = "tapped_privacy_policy";
    static constexpr const char *tappedMenuLanguage = "tapped_menu_language";
    static constexpr const char *tappedDiscord = "tapped_discord";
    static constexpr const char *tappedRateApp = "tapped_rate_app";
    static constexpr const char *tappedAppLink = "Tapped App Link";          // has_app, ovraApp
    static constexpr const char *tappedRatingInMenu = "Tapped Rating in Menu"; // ovraApp

    // Rating prompt
    static constexpr const char *tappedRatedApp = "tapped_rated_app";        // app, rating
    static constexpr const char *tappedRatedAppCancel = "tapped_rated_app_cancel";

    // Calculate and solution screens
    static constexpr const char *ovraCalculate = "ovra_calculate";           // solutionSteps, solutionStepsCount
    static constexpr const char *tappedClear = "tapped_clear";
    static constexpr const char *ovraGotError = "ovra_got_error";            // error_case
    static constexpr const char *ovraTappedShare = "ovra_tapped_share";      // solutionSteps, solutionStepsCount

    // History screen
    static constexpr const char *tappedHistoryClear = "tapped_history_clear"; // calc_count
    static constexpr const char *tappedHistoryDeleteSingleCalc = "tapped_history_delete_single_calc";
    static constexpr const char *tappedHistoryItem = "tapped_history_item";   // calc_parameters, latex_string

    // Parameter keys
    static constexpr const char *hasAppKey = "has_app";
    static constexpr const char *ovraAppKey = "ovraApp";
    static constexpr const char *appKey = "app";
    static constexpr const char *ratingKey = "rating";
    static constexpr const char *solutionStepsKey = "solutionSteps";
    static constexpr const char *solutionStepsCountKey = "solutionStepsCount";
    static constexpr const char *errorCaseKey = "error_case";
    static constexpr const char *calcCountKey = "calc_count";
    static constexpr const char *calcParametersKey = "calc_parameters";
    static constexpr const char *latexStringKey = "latex_string";
};
