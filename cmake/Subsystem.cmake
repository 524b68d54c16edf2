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

# lirabelle_test_suite(NAME DEPS... [HILOS PATTERN...]) makes the GoogleTest executable
# test_NAME from every .cpp in tests/NAME and registers its tests with CTest, labelled NAME.
# The tests that HILOS names (GoogleTest filter patterns, "Suite.*") run code on more than
# one thread and are labelled "hilos" as well: the tsan preset runs that label.
function(lirabelle_test_suite name)
  cmake_parse_arguments(T "" "" "HILOS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_UNPARSED_ARGUMENTS} lirabelle_test_platform_components
    GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    LIRABELLE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    LIRABELLE_ASSETS_DIR="${LIRABELLE_ASSETS_DIR}"
    LIRABELLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_HILOS)
    list(JOIN T_HILOS ":" hilos)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${hilos}" PROPERTIES LABELS ${name})
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${hilos}" TEST_LIST test_${name}_hilos)
    # The discovered tests take one label through PROPERTIES; both are set once CTest
    # has read them (this file is read after the discovery's own).
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_hilos_labels.cmake)
    file(WRITE ${labels} "if(test_${name}_hilos)\n"
      "  set_tests_properties(\${test_${name}_hilos} PROPERTIES LABELS \"${name};hilos\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
  else()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
  endif()
endfunction()
