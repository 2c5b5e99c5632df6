/*
 * Turns the enumeration tables into PHP constants: register_constants supplies a callback that
 * knows the value and the Zend call for its type, and register_both_spellings runs it twice, on
 * the name as written and on a lower-case copy, so QL_MaxRGB can also be read as ql_maxrgb.
 */
#include "module/constants.h"
#include "module/enumerations.h"
#include "module/resources.h"

#include <cctype>
#include <cstring>
#include <string>

namespace quillet {
namespace {

/* PHP 8 constants are case-sensitive: each is registered as written and in lower case. */
template <class Register>
void register_both_spellings(const char *name, Register register_one)
{
	register_one(name, std::strlen(name));
	std::string lower(name);
	for (char &c : lower) {
		// The cast keeps the argument in the range std::tolower is defined for, even where char is
		// signed.
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	}
	// The lower-case buffer dies on return, so the callback must not keep this pointer.
	register_one(lower.c_str(), lower.size());
}

}

void register_constants(int module_number)
{
	auto register_double = [module_number](const char *name, double value) {
		register_both_spellings(name, [&](const char *spelling, size_t length) {
			zend_register_double_constant(spelling, length, value, CONST_PERSISTENT, module_number);
		});
	};
	register_double("QL_QuantumRange", module_quantum_range);
	register_double("QL_MaxRGB", module_quantum_range);
	register_double("QL_OpaqueOpacity", 0.0);
	register_double("QL_TransparentOpacity", module_quantum_range);

	for (const Enumeration *enumeration : all_enumerations) {
		for (size_t i = 0; i < enumeration->count; i++) {
			const Member &member = enumeration->members[i];
			register_both_spellings(member.name, [&](const char *spelling, size_t length) {
				zend_register_long_constant(spelling, length, member.value, CONST_PERSISTENT, module_number);
			});
		}
	}
}

}
