#pragma once

#include "config/clientoption.h"

#include <QObject>

#include <vector>

namespace marok::config {

class TClientOptions;

// One page of the options dialog: an editable copy of the options it covers. QML edits the copy;
// the dialog loads it from the live store when it opens, writes it back on Apply and loads it from
// the defaults store to reset it. Writes from QML never touch a store.
class TOptionPageQMLWrapperBase : public QObject
{
    Q_OBJECT

public:
    explicit TOptionPageQMLWrapperBase(QObject* pParent = nullptr);
    ~TOptionPageQMLWrapperBase() override;

    // Copies the page's options out of the store, then announces the page once.
    virtual void loadFromClientOptions(const TClientOptions& options) = 0;
    // Writes every value back through the store's setters, which signal real changes only: an
    // untouched page signals nothing.
    virtual void applyToClientOptions(TClientOptions& options) const = 0;
};

// The plain options of a page: which member holds which option. Member pointers keep the table
// next to the members and leave no copy of load and store code per page.
template <typename TPage>
struct TOptionPageBindings
{
    struct TBool
    {
        bool TPage::*member;
        EClientOption option;
        // The page shows the opposite of the option (e.g. "auto chase off").
        bool negated = false;
    };
    struct TUInt
    {
        uint TPage::*member;
        EClientOption option;
    };
    struct TDouble
    {
        double TPage::*member;
        EClientOption option;
    };

    std::vector<TBool> bools;
    std::vector<TUInt> uints;
    std::vector<TDouble> doubles;

    void load(TPage& page, const TClientOptions& options) const;
    void store(const TPage& page, TClientOptions& options) const;
};

// A stored int option as the pages show it: never below 0.
uint optionAsUInt(int value);

}  // namespace marok::config

#include "gamewindow/framework/optionpageqmlwrapperbase_impl.h"
