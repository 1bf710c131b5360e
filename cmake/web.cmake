# The web build with emscripten: the program in one self-contained page.

# Thrown transfers of control and raised errors reach the one catch site.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emcc's JavaScript optimiser needs the Debian acorn module, which a node
# that is not Debian's own build does not find by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# tallywick_web_page(TARGET SHELL): links TARGET as TARGET's output name .html
# in the build's top directory, with the page SHELL around it.
function(tallywick_web_page target shell)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME tallywick SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINK_DEPENDS ${shell})
  target_link_options(${target} PRIVATE
    # The wait for a key gives the browser its event loop back; the program's
    # whole stack is saved while it waits.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    # The WebAssembly inside the page: nothing else to fetch, from file:// too.
    -sSINGLE_FILE=1 -sENVIRONMENT=web
    # emcc 3.1.6's call of htmlmin fails; the page is small anyway.
    -sMINIFY_HTML=0
    --shell-file ${shell})
endfunction()
