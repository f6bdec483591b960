#pragma once

namespace Tavon::Ardenix::Framework::Threading {

/// A lock of the caller's making.
class Token {
public:
    virtual ~Token() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
};

/// Holds a token, which it borrows, locked for as long as it lives.
class CriticalSection {
public:
    explicit CriticalSection(Token* token)
        : mToken(token)
    {
        if (mToken)
            mToken->lock();
    }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    virtual ~CriticalSection()
    {
        if (mToken)
            mToken->unlock();
    }

private:
    Token* mToken;
};

} // namespace Tavon::Ardenix::Framework::Threading
