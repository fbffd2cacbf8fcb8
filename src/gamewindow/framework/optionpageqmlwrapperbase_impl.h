/*
 * Copies values between a page's members and an options store by walking one binding table per
 * value type.
 */
#pragma once

#include "config/clientoptions.h"

#include <climits>

namespace marok::config {

template <typename TPage>
void TOptionPageBindings<TPage>::load(TPage& page, const TClientOptions& options) const
{
    // Comparing with != flips the value exactly when the binding is negated: a stored true loads
    // as false, and store flips it back.
    for (const TBool& binding : bools)
        page.*binding.member = options.getBoolOption(binding.option) != binding.negated;
    for (const TUInt& binding : uints)
        page.*binding.member = optionAsUInt(options.getIntOption(binding.option));
    for (const TDouble& binding : doubles)
        page.*binding.member = static_cast<double>(options.getFloatOption(binding.option));
}

template <typename TPage>
void TOptionPageBindings<TPage>::store(const TPage& page, TClientOptions& options) const
{
    for (const TBool& binding : bools)
        options.setBoolOption(binding.option, page.*binding.member != binding.negated);
    // Values above INT_MAX are capped first, as the cast to int would otherwise turn them
    // negative.
    for (const TUInt& binding : uints)
        options.setIntOption(binding.option, static_cast<int>(qMin<uint>(page.*binding.member, INT_MAX)));
    for (const TDouble& binding : doubles)
        options.setFloatOption(binding.option, static_cast<float>(page.*binding.member));
}

}  // namespace marok::config
