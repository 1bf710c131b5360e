# The web build with emscripten: the program in one self-contained page.

# Thrown transfers of control and raised errors reach the one catch site.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emcc's JavaScript optimiser needs the Debian acorn module, which a node
# that is not Debian's own build does not find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# tallywick_web_page(TARGET SHELL ICON): links TARGET as TARGET's output name
# .html in the build's top directory, with the page SHELL around it and the
# SVG file ICON inline in it as the page's icon (@TALLYWICK_ICON@, a data
# address), so that the page asks for nothing else.
function(tallywick_web_page target shell icon)
  file(READ ${icon} TALLYWICK_ICON)
  foreach(pair "%;%25" "\";%22" "#;%23" "&;%26" "<;%3C" ">;%3E" "\n;%0A")
    list(GET pair 0 character)
    list(GET pair 1 escape)
    string(REPLACE "${character}" "${escape}" TALLYWICK_ICON "${TALLYWICK_ICON}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon})
  get_filename_component(name ${shell} NAME)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${shell} ${page} @ONLY)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME tallywick SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINK_DEPENDS ${page})
  target_link_options(${target} PRIVATE
    # The wait for a key gives the browser its event loop back; the program's
    # whole stack is saved while it waits.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    # The WebAssembly inside the page: nothing else to fetch, from file:// too.
    -sSINGLE_FILE=1 -sENVIRONMENT=web
    # emcc 3.1.6's call of htmlmin fails; the page is small anyway.
    -sMINIFY_HTML=0
    --shell-file ${page})
endfunction()
