#pragma once

#include <QtGlobal>

#include <string>

// The path finder's containers report a broken invariant with this type. It is deliberately no
// std::exception: its only catcher, the movement intent handler, catches everything.
class TMyException
{
public:
    // An empty name leaves its pair out; an empty reason leaves the reason out.
    TMyException(const std::string& filePath, int line, const std::string& message, const std::string& name1 = {},
                 qint64 value1 = 0, const std::string& name2 = {}, qint64 value2 = 0, const std::string& reason = {});
    virtual ~TMyException();

    std::string message;
    std::string location;
};
