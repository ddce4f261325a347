# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into copies of the translation files and fails when a copy
# differs from its file: a text marked, changed or dropped in the source and not yet brought
# into the translations (cmake --build build --target update_translations, then translate).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
file(WRITE ${WORK}/sources.lst "")
foreach(source IN LISTS SOURCES)
  file(APPEND ${WORK}/sources.lst "${source}\n")
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -tr-function-alias translate+=Translated
                        @${WORK}/sources.lst -ts ${copies}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK}/${name} RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} is not up to date with the source's texts: run the update_translations target "
                        "and translate what it marks unfinished")
  endif()
endforeach()
