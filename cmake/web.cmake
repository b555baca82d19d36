# The WebAssembly build (emcmake): the game and its browser front end only. The SDL libraries and
# the JSON header come from the folder scripts/web-deps fills, never from the host's /usr/include.
set(SAWDUST_TESTS OFF CACHE BOOL "" FORCE)
set(SAWDUST_BENCHMARKS OFF CACHE BOOL "" FORCE)
set(SAWDUST_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web-deps" CACHE PATH "scripts/web-deps output")
set(web_out "${SAWDUST_WEB_DEPS}/out")
if(NOT EXISTS "${web_out}/lib/libSDL2.a" OR NOT EXISTS "${web_out}/lib/libfmt.a")
  message(FATAL_ERROR "${web_out} holds no SDL2 or libfmt build: run scripts/web-deps first")
endif()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_out}/include")

function(sawdust_web_library target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${web_out}/lib/${file}")
  target_include_directories(${target} SYSTEM INTERFACE "${web_out}/include/SDL2")
  target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()
sawdust_web_library(SDL2::SDL2 libSDL2.a)
sawdust_web_library(web_freetype libfreetype.a)
sawdust_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 web_freetype)
sawdust_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
sawdust_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
add_library(fmt::fmt STATIC IMPORTED)
set_target_properties(fmt::fmt PROPERTIES IMPORTED_LOCATION "${web_out}/lib/libfmt.a")
target_include_directories(fmt::fmt SYSTEM INTERFACE "${web_out}/include")

# Compiled and linked for size: against -O2 the WebAssembly is 9 % smaller and 50 KB smaller as
# served with brotli, which keeps the site under 1.1 MB; the late game's frame callbacks cost
# about a millisecond more at their 95th percentile under 4x CPU throttling (2-4 ms against
# 1.5), well inside a frame. Empty: -O3, linked at -O2.
set(SAWDUST_WEB_OPTIMIZE "-Os" CACHE STRING "The browser build's optimisation flag")
if(SAWDUST_WEB_OPTIMIZE)
  add_compile_options(${SAWDUST_WEB_OPTIMIZE})
  add_link_options(${SAWDUST_WEB_OPTIMIZE})
else()
  add_link_options(-O2)
endif()

# The save reader and the campaign loader report damaged files by throwing; they must be caught.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
