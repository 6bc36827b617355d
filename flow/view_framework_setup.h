#pragma once
// Start-up of the view framework: names its components for content files ("ControlComponent",
// "EmptyForRaycast") and installs the input lock and the routine host as the scene helpers'
// services, and its page-change services for LoadSceneSystem. Start-up calls both once; again is harmless.

namespace Framework {

void RegisterViewFrameworkComponents();
void InstallViewFrameworkSceneServices();

}  // namespace Framework
