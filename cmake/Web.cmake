# The program as a page: Qt's WebAssembly platform. The examples travel in
# the program's own file system; modal dialogs need emscripten's asyncify,
# which lets a nested event loop wait for the browser.
target_link_options(bfs-tutor PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576 -Os
    "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/examples@/examples")
