! Reference lines of the property blocks of a confined rectangular pile (with the confinement
! lines) and of a steel H-pile bent about its strong axis, written by gfortran with the edit
! descriptors of the blocks: labels from column 1, "= " at column 56 (T56), numbers by the
! magnitude rule of the report's number cells (function real_field below), I12 counts. The values
! are computed here from the section data by the published formulas: Mander et al. (1988) for the
! confinement of rectangular ties, plate sums for the H section. The expected lines of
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
