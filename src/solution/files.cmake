# The solution screen, picked up by the app's QML modules (paths relative to this folder).
set(OVRA_SOLUTION_CPP
  IsCapturingScreenshot.h
  ReadableFormula.h ReadableFormula.cpp
  SolutionStepTableViewCell.h SolutionStepTableViewCell.cpp
  SolutionViewController.h SolutionViewController.cpp
  ManualViewController.h ManualViewController.cpp
  VideoCollectionTableViewCell.h VideoCollectionTableViewCell.cpp
  VideoCollectionViewCell.h VideoCollectionViewCell.cpp)
set(OVRA_SOLUTION_QML
  SolutionViewController.qml
  SolutionStepTableViewCell.qml
  ManualViewController.qml
  VideoCollectionTableViewCell.qml
  VideoCollectionViewCell.qml
  VideoPlayerView.qml
  ThemedButton.qml
  ViewShadow.qml)

# The manual pictures, under ":/images/"; added once the app's targets exist.
cmake_language(EVAL CODE "
  cmake_language(DEFER CALL qt_add_resources ovra_controllers ovra_solution_images
    PREFIX /images
    BASE [[${CMAKE_CURRENT_LIST_DIR}/images]]
    FILES [[${CMAKE_CURRENT_LIST_DIR}/images/manualPercentage.svg]]
          [[${CMAKE_CURRENT_LIST_DIR}/images/manualPercentage-dark.svg]])")
