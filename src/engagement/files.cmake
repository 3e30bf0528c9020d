# First start and engagement: the privacy prompts, the onboarding pages and
# the rating prompt, picked up by the app's QML modules (paths relative to this folder).
set(OVRA_ENGAGEMENT_CPP
  DsgvoManager.h DsgvoManager.cpp)
set(OVRA_ENGAGEMENT_QML)
