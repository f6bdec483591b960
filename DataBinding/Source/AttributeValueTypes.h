/*
 * Holds the one list of attribute value types, as a macro that applies another macro to each type
 * in turn. Attribute.cpp and AttributeType.cpp each define INSTANTIATE, pass it in and undefine it
 * again, which yields the explicit instantiations of their templates. Sharing the list keeps the
 * two in step, which matters because Attribute<T>::getType creates an AttributeType<T>.
 */
#pragma once

// The value types that an attribute can have. Attribute and AttributeType are compiled once for each of them, so that
// the many files that declare attributes compile none of their code.

#include "DataBinding/Client/Enumerations.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/TextAlignment.h"
#include "Vantakit/Public/Units.h"

#include <string>
#include <vector>

// X takes one type and brings its own semicolon: in Attribute.cpp, X(bool) becomes `template class
// Attribute<bool>;`. Expand the list inside the DataBinding namespace, where names such as
// Utility::Color resolve. List a type once only, as a second explicit instantiation is an error,
// and give one with a comma in its name an alias, or the preprocessor sees two arguments. A new
// type must be copyable and default-constructible, since a link without a source reads as T{}.
// Without a kSchema row in AttributeType.cpp it is described as xs:string.
#define VANTAFRAME_FOR_EACH_ATTRIBUTE_VALUE_TYPE(X)                                                                    \
    X(bool)                                                                                                            \
    X(short)                                                                                                           \
    X(int)                                                                                                             \
    X(unsigned int)                                                                                                    \
    X(unsigned long)                                                                                                   \
    X(float)                                                                                                           \
    X(double)                                                                                                          \
    X(std::string)                                                                                                     \
    X(std::wstring)                                                                                                    \
    X(std::vector<Utility::Color>)                                                                                     \
    X(Utility::Color)                                                                                                  \
    X(Utility::Size)                                                                                                   \
    X(Utility::TextAlignment)                                                                                          \
    X(Utility::UnitValue<int>)                                                                                         \
    X(Utility::UnitValue<float>)                                                                                       \
    X(Framework::AnchorStyle)                                                                                          \
    X(Framework::ButtonType)                                                                                           \
    X(Framework::ControlSizes)                                                                                         \
    X(Framework::DockStyle)                                                                                            \
    X(Framework::FlowDirection)                                                                                        \
    X(Framework::ImageAlignOptions)                                                                                    \
    X(Framework::ImageScaleOptions)                                                                                    \
    X(Framework::SimpleButtonStyle)                                                                                    \
    X(Framework::ThumbOrientation)                                                                                     \
    X(LibraryDisplayMode::DisplayParams)
