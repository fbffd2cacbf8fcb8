#pragma once

#include <QException>

#include <exception>
#include <string>

namespace marok::sound {

// A decompression job's failure, carried through its future to the GUI thread.
class TSoundConcurrentException : public QException
{
public:
    explicit TSoundConcurrentException(const std::exception& Cause);
    explicit TSoundConcurrentException(std::string Text);

    const char* what() const noexcept override;
    void raise() const override;
    TSoundConcurrentException* clone() const override;

private:
    std::string m_text;
};

}  // namespace marok::sound
