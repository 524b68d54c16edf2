# lirabelle_subsystem(NAME DEPS...) makes the static library lirabelle_NAME from every
# .cpp in src/NAME. Includes are written from the source root ("records/Personaje.hpp").
function(lirabelle_subsystem name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(lirabelle_${name} STATIC ${sources})
    target_include_directories(lirabelle_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lirabelle_${name} PUBLIC ${ARGN})
  else()
    add_library(lirabelle_${name} INTERFACE)
    target_include_directories(lirabelle_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lirabelle_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# lirabelle_test_suite(NAME DEPS...) makes the GoogleTest executable test_NAME from every
# .cpp in tests/NAME and registers its tests with CTest.
function(lirabelle_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARGN} lirabelle_test_platform_components GTest::gtest GTest::gmock
    GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    LIRABELLE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    LIRABELLE_ASSETS_DIR="${LIRABELLE_ASSETS_DIR}"
    LIRABELLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
