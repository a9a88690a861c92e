# The progression simulator on a short campaign: the shipped content with its
# Adventure cut to its first three stages.
add_test(NAME campaign-short
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ravenmark-sim> -DCONTENT=${CMAKE_SOURCE_DIR}/content
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/campaign-short
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/data/expect-campaign.cmake)
