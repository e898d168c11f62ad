! Reference lines of the property blocks of a confined rectangular pile (with the confinement
! lines), of a steel H-pile bent about its strong axis, of a shaft with a permanent casing and
! of one with a casing and a filled pipe core, written by gfortran with the edit
! descriptors of the blocks: labels from column 1, "= " at column 56 (T56), numbers by the
! magnitude rule of the report's number cells (function real_field below), I12 counts. The values
! are computed here from the section data by the published formulas: Mander et al. (1988) for the
! confinement of rectangular ties, plate sums for the H section, ring areas and inertias of the
! casing and bars on a circle of radius (D - 2t - db)/2 - cover within it. The expected lines of
! tests/section/concrete_and_steel_reports_test.cpp were produced by this program and pasted in
! unchanged (trailing blanks removed by trim). To reproduce them:
!
!   gfortran -ffree-line-length-none -o gfortran_concrete_steel_lines tests/section/gfortran_concrete_steel_lines.f90
!   ./gfortran_concrete_steel_lines
!
! (GNU Fortran 12.2.) Each line is printed as a C++ string literal.
program gfortran_concrete_steel_lines
    implicit none
    character(len=200) :: line
    real(8) :: b, h, c, fc, as, gross, db, asp, s, fyh, bc, dc, hp, ke, rhos, fl, fcc, ecc, ecu, ec, r
    real(8) :: W, D, tf, tw, fy, e, area, inertia, z
    real(8) :: t, casing, rad, dtheta, sp, pi, dcore, tcore, core
    integer :: nw, nd

    ! ---- confined rectangle, US: 12 x 24 in, four #8 bars of 0.79 in^2 in a rectangular layout
    !      at 2 in cover, f'c = 4000 psi, fy = 60000 psi, Es = 29e6 psi, 30 ft long; hoops of
    !      #3 bars (0.375 in, 0.11 in^2), two legs each way, at 4 in, fyh = 60000 psi
    b = 12d0; h = 24d0; c = 2d0; fc = 4d0; as = 4d0 * 0.79d0; gross = b * h
    db = 0.375d0; asp = 0.11d0; s = 4d0; fyh = 60d0; nw = 2; nd = 2
    bc = b - 2d0 * c + db
    dc = h - 2d0 * c + db
    hp = (s - 1d0 * db) / 2d0
    ke = (1d0 - dble(nw + nd) / (3d0 * nw * nd)) * (1d0 - hp / bc) * (1d0 - hp / dc) / (1d0 - as / (bc * dc))
    rhos = (nw / bc + nd / dc) * 1d0 * asp / s
    fl = 0.5d0 * fyh * rhos * ke
    fcc = fc * (2.254d0 * sqrt(1d0 + 7.94d0 * fl / fc) - 2d0 * fl / fc - 1.254d0)
    ecu = 0.004d0 + 1.4d0 * rhos * fyh * 0.09d0 / fcc
    ecc = 0.002d0 * (1d0 + 5d0 * (fcc / fc - 1d0))
    ec = 57d0 * sqrt(1000d0 * fc)
    r = ec / (ec - fcc / ecc)
    print '(A)', '// confined rectangle, US'
    call emit('')
    call emit('Dimensions and Properties of Rectangular Concrete Pile:')
    call emit(repeat('-', 55))
    call emit('')
    call rline('Length of Section', 360d0 / 12d0, 'ft')
    call rline('Depth of Section', h, 'in')
    call rline('Width of Section', b, 'in')
    call rline('Concrete Cover Thickness (to edge of long. rebar)', c, 'in')
    write (line, '(A,T56,A,I12,A)') 'Number of Reinforcing Bars', '= ', 4, ' bars   '
    call emit(line)
    call rline('Yield Stress of Reinforcing Bars', 60000d0, 'psi')
    call rline('Modulus of Elasticity of Reinforcing Bars', 29d6, 'psi')
    call rline('Compressive Strength of Concrete', 4000d0, 'psi')
    call rline('Modulus of Rupture of Concrete', -7.5d0 * sqrt(4000d0), 'psi')
    call rline('Gross Area of Pile', gross, 'sq. in.')
    call rline('Total Area of Reinforcing Steel', as, 'sq. in.')
    call rline('Area Ratio of Steel Reinforcement', 100d0 * as / gross, 'percent')
    call emit('Confined Section')
    call emit('Type: Hoop')
    write (line, '(A,T56,A,I12)') 'Number of Transverse Bars (per spacing)', '= ', 1
    call emit(line)
    call rline('Spacing of Transverse Bars', s, 'in')
    call rline('Yield Stress of Transverse Bars', 60000d0, 'psi')
    call rline('Total Area of Confinement Steel', asp, 'sq. in.')
    write (line, '(A,T56,A,A)') 'rho_s', '= ', real_field(rhos, 12)
    call emit(line)
    write (line, '(A,T56,A,A)') 'ke', '= ', real_field(ke, 12)
    call emit(line)
    call rline("f'cc", fcc * 1000d0, 'psi')
    call rline("f'l", fl * 1000d0, 'psi')
    write (line, '(A,T56,A,A)') 'Epsilon cc', '= ', real_field(ecc, 12)
    call emit(line)
    write (line, '(A,T56,A,A)') 'Epsilon cu', '= ', real_field(ecu, 12)
    call emit(line)
    write (line, '(A,T56,A,A)') 'r', '= ', real_field(r, 12)
    call emit(line)

    ! ---- H-pile, strong axis, US: HP 14x73 as plates, Fy = 50000 psi, E = 29e6 psi, 30 ft long
    W = 14.585d0; D = 13.61d0; tf = 0.505d0; tw = 0.505d0; fy = 50d0; e = 29000d0
    area = 2d0 * W * tf + tw * (D - 2d0 * tf)
    inertia = (W * D**3 - (W - tw) * (D - 2d0 * tf)**3) / 12d0
    z = (D - tf) / 2d0 * 2d0 * W * tf + (D - 2d0 * tf)**2 * 2d0 * tw / 8d0
    print '(A)', '// H-pile strong axis, US'
    call emit('')
    call emit('Dimensions and Properties of Steel H Strong Axis:')
    call emit(repeat('-', 45))
    call emit('')
    call rline('Length of Section', 360d0 / 12d0, 'ft')
    call rline('Flange Width       ', W, 'in')
    call rline('Section Depth      ', D, 'in')
    call rline('Flange Thickness   ', tf, 'in')
    call rline('Web Thickness      ', tw, 'in')
    call rline('Yield Stress of Pipe', fy, 'ksi')
    call rline('Elastic Modulus', e, 'ksi')
    call rline('Cross-sectional Area', area, 'sq. in.')
    call rline('Moment of Inertia', inertia, 'in^4')
    call rline('Elastic Bending Stiffness', e * inertia, 'kip-in^2')
    write (line, '(A,T56,A,A,A)') 'Plastic Modulus, Z', '= ', real_field(z, 12), 'in^3'
    call emit(line)
    write (line, '(A,T56,A,A,A)') 'Plastic Moment Capacity = Fy Z', '= ', real_field(fy * z, 12), 'in-kip'
    call emit(line)

    ! ---- cased shaft, US: 36 in casing of 0.5 in wall, Fy = 36000 psi, E = 29e6 psi; twelve
    !      bars of 1.128 in and 1.0 in^2 on a circle within the casing at 3 in cover, aggregate
    !      0.75 in, 30 ft long
    pi = 3.141592653589793d0
    D = 36d0; t = 0.5d0; as = 12d0
    gross = pi * D * D / 4d0
    casing = pi / 4d0 * (D * D - (D - 2d0 * t)**2)
    rad = (D - 2d0 * t - 1.128d0) / 2d0 - 3d0
    dtheta = 6.283185307179586d0 / 12d0
    sp = sqrt((rad * cos(dtheta) - rad)**2 + (rad * sin(dtheta))**2) - 1.128d0
    print '(A)', '// cased shaft, US'
    call emit('')
    call emit('Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:')
    call emit(repeat('-', 78))
    call emit('')
    call rline('Length of Section', 360d0 / 12d0, 'ft')
    call rline('Outer Diameter of Casing', D, 'in')
    call rline('Concrete Cover Thickness Inside Casing', 3d0, 'in')
    call rline('Casing Wall Thickness', t, 'in')
    call rline('Moment of Inertia of Steel Casing', pi / 64d0 * (D**4 - (D - 2d0 * t)**4), 'in^4')
    call rline('Yield Stress of Casing', 36000d0, 'psi')
    call rline('Elastic Modulus of Casing', 29d6, 'psi')
    write (line, '(A,T56,A,I12,A)') 'Number of Reinforcing Bars', '= ', 12, ' bars   '
    call emit(line)
    call rline('Area of Single Reinforcing Bar', 1d0, 'sq. in.')
    call rline('Edge-to-Edge Bar Spacing', sp, 'in')
    call rline('Maximum Concrete Aggregate Size', 0.75d0, 'in')
    write (line, '(A,T56,A,F12.2)') 'Ratio of Bar Spacing to Aggregate Size', '= ', sp / 0.75d0
    call emit(line)
    call rline('Offset of Center of Rebar Cage from Center of Pile', 0d0, 'in')
    call rline('Yield Stress of Reinforcing Bars', 60000d0, 'psi')
    call rline('Modulus of Elasticity of Reinforcing Bars', 29d6, 'psi')
    call rline('Gross Area of Pile', gross, 'sq. in.')
    call rline('Area of Concrete', gross - casing - as, 'sq. in.')
    call rline('Cross-sectional Area of Steel Casing', casing, 'sq. in.')
    call rline('Area of All Steel (Casing and Bars)', casing + as, 'sq. in.')
    write (line, '(A,T56,A,F12.2,A)') 'Area Ratio of All Steel to Gross Area of Pile', '= ', 100d0 * (casing + as) / gross, ' percent'
    call emit(line)

    ! ---- the same shaft with a pipe core of 12.75 in by 0.5 in filled with concrete, core
    !      Fy = 50000 psi, E = 29e6 psi
    dcore = 12.75d0; tcore = 0.5d0
    core = pi / 4d0 * (dcore * dcore - (dcore - 2d0 * tcore)**2)
    print '(A)', '// cored shaft, US'
    call emit('')
    call emit('Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:')
    call emit(repeat('-', 84))
    call emit('')
    call rline('Length of Section', 360d0 / 12d0, 'ft')
    call rline('Outside Diameter of Casing', D, 'in')
    call rline('Concrete Cover Thickness Inside Casing', 3d0, 'in')
    call rline('Casing Wall Thickness', t, 'in')
    call rline('Moment of Inertia of Steel Casing', pi / 64d0 * (D**4 - (D - 2d0 * t)**4), 'in^4')
    call rline('Outside Diameter of Core', dcore, 'in')
    call rline('Core Wall Thickness', tcore, 'in')
    call rline('Moment of Inertia of Steel Core/Insert', pi / 64d0 * (dcore**4 - (dcore - 2d0 * tcore)**4), 'in^4')
    call rline('Yield Stress of Casing', 36000d0, 'psi')
    call rline('Elastic Modulus of Casing', 29d6, 'psi')
    call rline('Yield Stress of Core/Insert', 50000d0, 'psi')
    call rline('Elastic Modulus of Core/Insert', 29d6, 'psi')
    write (line, '(A,T56,A,I12,A)') 'Number of Reinforcing Bars', '= ', 12, ' bars   '
    call emit(line)
    call rline('Area of Single Reinforcing Bar', 1d0, 'sq. in.')
    call rline('Area of All Reinforcing Bars', as, 'sq. in.')
    call rline('Edge-to-Edge Bar Spacing', sp, 'in')
    call rline('Maximum Concrete Aggregate Size', 0.75d0, 'in')
    write (line, '(A,T56,A,F12.2)') 'Ratio of Bar Spacing to Aggregate Size', '= ', sp / 0.75d0
    call emit(line)
    call rline('Offset of Center of Rebar Cage from Center of Pile', 0d0, 'in')
    call rline('Yield Stress of Reinforcing Bars', 60000d0, 'psi')
    call rline('Modulus of Elasticity of Reinforcing Bars', 29d6, 'psi')
    call rline('Gross Area of Pile', gross, 'sq. in.')
    call rline('Area of Concrete', gross - as - casing - core, 'sq. in.')
    call rline('Cross-sectional Area of Steel Casing', casing, 'sq. in.')
    call rline('Cross-sectional Area of Steel Core/Insert', core, 'sq. in.')
    call rline('Area of All Steel (Casing, Core/Insert, and Bars)', casing + as + core, 'sq. in.')
    write (line, '(A,T56,A,F12.2,A)') 'Area Ratio of All Steel to Gross Area', '= ', 100d0 * (casing + as + core) / gross, ' percent'
    call emit(line)
    call emit('')
    call emit('Note that the core is assumed to be filled with concrete.')

contains

    ! R form: label, "= " at column 56, the number cell, a blank and the unit.
    subroutine rline(label, v, unit)
        character(len=*), intent(in) :: label, unit
        real(8), intent(in) :: v
        character(len=200) :: text
        write (text, '(A,T56,A,A,1X,A)') label, '= ', real_field(v, 12), unit
        call emit(text)
    end subroutine

    ! The number cell of width w: a blank and the value in w - 1 columns, fixed-point with as
    ! many decimals as the magnitude allows, exponent form outside that range, 0 as F.(w-8).
    function real_field(v, w) result(cell)
        real(8), intent(in) :: v
        integer, intent(in) :: w
        character(len=w) :: cell
        character(len=20) :: fmt
        real(8) :: a
        a = abs(v)
        if (a < 1d-12) then
            write (fmt, '(A,I0,A,I0,A)') '(1X,F', w - 1, '.', w - 8, ')'
            write (cell, fmt) 0d0
        else if (a > 10d0**(w - 3) - 1d0) then
            write (fmt, '(A,I0,A,I0,A)') '(1X,E', w - 1, '.', w - 8, ')'
            write (cell, fmt) v
        else if (a > 1000d0) then
            write (fmt, '(A,I0,A)') '(1X,F', w - 1, '.0)'
            write (cell, fmt) v
        else if (a > 10d0**(9 - w)) then
            write (fmt, '(A,I0,A,I0,A)') '(1X,F', w - 1, '.', w - 6, ')'
            write (cell, fmt) v
        else if (a >= 10d0**(7 - w)) then
            write (fmt, '(A,I0,A,I0,A)') '(1X,F', w - 1, '.', w - 5, ')'
            write (cell, fmt) v
        else
            write (fmt, '(A,I0,A,I0,A)') '(1X,E', w - 1, '.', w - 8, ')'
            write (cell, fmt) v
        end if
    end function

    subroutine emit(text)
        character(len=*), intent(in) :: text
        print '(A,A,A)', '"', trim(text), '",'
    end subroutine

end program
