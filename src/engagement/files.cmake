# First start and engagement: the privacy prompts, the onboarding pages and
# the rating prompt, picked up by the app's QML modules (paths relative to this folder).
set(OVRA_ENGAGEMENT_CPP
  DsgvoManager.h DsgvoManager.cpp
  OnboardingPage.h
  OnboardingPresenter.h OnboardingPresenter.cpp
  OnboardingManager.h OnboardingManager.cpp
  RatingViewController.h RatingViewController.cpp)
set(OVRA_ENGAGEMENT_QML
  OnboardingPagePresenter.qml
  RatingViewController.qml
  StarRatingView.qml)

# The onboarding pictures, under ":/onboarding/", each with its version for
# the dark look; added once the app's targets exist.
set(onboarding_images "")
foreach(name main_onboarding_1 single_onboarding_2 single_onboarding_3 single_onboarding_4 main_onboarding_4
             onboarding_youtube_1 onboarding_youtube_2 onboarding_youtube_3 onboarding_youtube_4
             onboarding_youtube_5)
  string(APPEND onboarding_images " [[${CMAKE_CURRENT_LIST_DIR}/images/${name}.svg]]"
                                  " [[${CMAKE_CURRENT_LIST_DIR}/images/${name}-dark.svg]]")
endforeach()
cmake_language(EVAL CODE "
  cmake_language(DEFER CALL qt_add_resources ovra_controllers ovra_onboarding_images
    PREFIX /onboarding
    BASE [[${CMAKE_CURRENT_LIST_DIR}/images]]
    FILES ${onboarding_images})")
