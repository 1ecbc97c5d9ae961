target_sources(quenra_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calculations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/condition_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dial_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_cycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/k_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lubricator_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motor_cycle.cpp
)
