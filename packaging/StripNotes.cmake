# Run by `cmake --install --strip` and CPack, after the binaries are in place
# (strip_tool and stripped_binaries are set before it): the sections strip
# keeps but a program never reads, the compiler's version string and notes.
if(CMAKE_INSTALL_DO_STRIP)
  foreach(binary IN LISTS stripped_binaries)
    execute_process(
      COMMAND ${strip_tool} --remove-section=.comment --remove-section=.note
              $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${binary}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
