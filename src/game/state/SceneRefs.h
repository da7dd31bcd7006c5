#pragma once
// A controller's scene references are one list beside its class,
//   #define MAINMENU_SCENE_REFS(X) X(skillTreeScreen, pf::SceneObject*) ...
// expanded inside the class into its members (each starts empty: null, or an
// empty array or list), and by the reference test into its rows, so a
// reference added to the list is checked without being named a second time.
#define DELVMOOR_SCENE_REF_MEMBER(name, ...) __VA_ARGS__ name{};
