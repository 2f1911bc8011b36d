# Renders every factory preset through the effect.
vt_add_test(NAME test_presets_factory_render
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FactoryRenderTest.cpp
  LIBS vt_presets_factory vt_dsp)
