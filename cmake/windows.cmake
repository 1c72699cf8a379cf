# Windows build: Quill.exe and the stand-in's window program, statically
# linked so they need no DLL beyond those of Windows itself.
set(QUILL_WIN32_LIBS user32 gdi32 kernel32 comctl32)
set(QUILL_STATIC_LINK -static -static-libgcc -static-libstdc++)

file(GLOB QUILL_WIN32_SOURCES CONFIGURE_DEPENDS src/win32/*.cpp src/win32/*.rc)
if(QUILL_WIN32_SOURCES)
  add_executable(Quill WIN32 ${QUILL_WIN32_SOURCES})
  target_link_libraries(Quill PRIVATE quill_core ${QUILL_WIN32_LIBS})
  target_link_options(Quill PRIVATE ${QUILL_STATIC_LINK} -mwindows)
endif()

file(GLOB STANDIN_WIN32_SOURCES CONFIGURE_DEPENDS src/win32/standin/*.cpp)
if(STANDIN_WIN32_SOURCES)
  add_executable(standin WIN32 ${STANDIN_WIN32_SOURCES})
  target_link_libraries(standin PRIVATE standin_core ${QUILL_WIN32_LIBS})
  target_link_options(standin PRIVATE ${QUILL_STATIC_LINK} -mwindows)
endif()
