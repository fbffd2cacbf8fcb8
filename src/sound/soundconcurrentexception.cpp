/*
 * Keeps its own copy of the failure text, so it outlives the cause; clone and raise let a Qt
 * future store it and throw it again with its type.
 */
#include "sound/soundconcurrentexception.h"

namespace marok::sound {

TSoundConcurrentException::TSoundConcurrentException(const std::exception& Cause)
    : m_text(Cause.what())
{
}

TSoundConcurrentException::TSoundConcurrentException(std::string Text)
    : m_text(std::move(Text))
{
}

const char* TSoundConcurrentException::what() const noexcept
{
    return m_text.c_str();
}

void TSoundConcurrentException::raise() const
{
    throw *this;
}

TSoundConcurrentException* TSoundConcurrentException::clone() const
{
    return new TSoundConcurrentException(*this);
}

}  // namespace marok::sound
