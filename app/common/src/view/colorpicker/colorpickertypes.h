#pragma once

namespace vardix::colorpicker {

// Registers the native types of the QML module "ColorPicker" 1.0, once, before any
// engine loads a document: ColorPickerBackend, ColorWheel, the singleton
// ColorHistoryModel (one instance for every engine, never deleted by one) and
// TextFieldDoubleValidator.
void registerColorPickerTypes();

} // namespace vardix::colorpicker
