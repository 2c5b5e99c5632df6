# quillet_arginfo.h is made of quillet.stub.php by scripts/gen-arginfo, with Debian's PHP-Parser; this
# rule takes the place of the host's own, whose gen_stub.php would download PHP-Parser first.
quillet_arginfo.h: $(srcdir)/quillet.stub.php
	@$(srcdir)/scripts/gen-arginfo
