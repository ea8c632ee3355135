/*
 * Calls one registration function for each of six devtools component types and returns the sum of
 * their results, so a single reference to LinkComponentTypes pulls in all six definitions at link
 * time.
 */
#include "devtools/DevToolsComponentTypes.h"

int skarnwell_types_VideoReceiverScene();
int skarnwell_types_ReadAssetbundles();
int skarnwell_types_TestDrawGizmos();
int skarnwell_types_EaseAimTest();
int skarnwell_types_QuaternionTest();
int skarnwell_types_testGirl();

namespace devtools {
int LinkComponentTypes() {
    return skarnwell_types_VideoReceiverScene() + skarnwell_types_ReadAssetbundles() +
           skarnwell_types_TestDrawGizmos() + skarnwell_types_EaseAimTest() +
           skarnwell_types_QuaternionTest() + skarnwell_types_testGirl();
}
}  // namespace devtools
