# Windows build: Quill.exe and the stand-in's window program, statically
# linked so they need no DLL beyond those of Windows itself.
set(QUILL_WIN32_LIBS user32 gdi32 kernel32 comctl32 dwmapi)
set(QUILL_STATIC_LINK -static -static-libgcc -static-libstdc++)

file(GLOB QUILL_WIN32_SOURCES CONFIGURE_DEPENDS src/win32/*.cpp src/win32/*.rc)
if(QUILL_WIN32_SOURCES)
  add_executable(Quill WIN32 ${QUILL_WIN32_SOURCES})
  target_link_libraries(Quill PRIVATE quill_core ${QUILL_WIN32_LIBS})
  target_link_options(Quill PRIVATE ${QUILL_STATIC_LINK} -mwindows)
  # The resource script embeds the manifest: rebuild it when the manifest changes.
  set_source_files_properties(src/win32/quill.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/win32/Quill.exe.manifest)
endif()

file(GLOB STANDIN_WIN32_SOURCES CONFIGURE_DEPENDS src/win32/standin/*.cpp)
if(STANDIN_WIN32_SOURCES)
  # Like the browser, the stand-in reads its monitor's colour profile as Quill does.
  add_executable(standin WIN32 ${STANDIN_WIN32_SOURCES} src/win32/display_profile.cpp)
  target_link_libraries(standin PRIVATE standin_core ${QUILL_WIN32_LIBS})
  target_link_options(standin PRIVATE ${QUILL_STATIC_LINK} -mwindows)
endif()

# quill-probe reads and drives Quill's window from outside, for the tests
# that run the Windows programs under Wine.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine/probe/main.cpp)
  add_executable(quill-probe
    tests/wine/probe/main.cpp
    tests/wine/probe/probe.cpp
    tests/wine/probe/quill_window.cpp
    tests/wine/probe/quill_commands.cpp
    tests/wine/probe/message_box_commands.cpp
    tests/wine/probe/browser_commands.cpp
    tests/wine/probe/desktop_commands.cpp
    tests/wine/probe/scale_commands.cpp)
  target_include_directories(quill-probe PRIVATE src)
  target_link_libraries(quill-probe PRIVATE user32 gdi32 kernel32)
  target_link_options(quill-probe PRIVATE ${QUILL_STATIC_LINK} -mconsole)
endif()
