# The main window: its panels, captions, start-up and panel switching.
target_sources(quenra_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_window.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_switching.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caption_table.h
  ${CMAKE_CURRENT_LIST_DIR}/caption_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_warning.h
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_warning.cpp
  ${CMAKE_CURRENT_LIST_DIR}/top_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/top_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bearing_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/bearing_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_bearing_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/general_bearing_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motor_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/motor_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/working_conditions_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/working_conditions_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twin_frames.h
  ${CMAKE_CURRENT_LIST_DIR}/twin_frames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_look.h
  ${CMAKE_CURRENT_LIST_DIR}/window_look.cpp
)
