! Reference lines of the property blocks, axial capacities and bar positions of a drilled shaft
! and of steel pipes, written by gfortran with the edit descriptors of the blocks: labels from
! column 1, "= " at column 56 (T56), numbers by the magnitude rule of the report's number cells
! (function real_field below), F12.3 capacities, F12.2 ratios, I12 counts, the bar table's I7,
! 8X and 3X gaps, F6.3 and F0.2. The values are computed here from the section data by the
! published formulas (circle and ring areas and inertias, ACI 318 capacities, the cracking load
! of the transformed section, bars on a circle of radius (D - db)/2 - cover). The expected lines
! of tests/section/sliced_section_report_test.cpp were produced by this program and pasted in
! unchanged. To reproduce them:
!
!   gfortran -ffree-line-length-none -o gfortran_sliced_section_lines tests/section/gfortran_sliced_section_lines.f90
!   ./gfortran_sliced_section_lines
!
! (GNU Fortran 12.2.) Each line is printed as a C++ string literal.
program gfortran_sliced_section_lines
    implicit none
    character(len=200) :: line
    real(8), parameter :: pi = 3.141592653589793d0
    real(8) :: D, db, ab, cover, fc, fy, es, r, dtheta, theta, x, y, gross, as, s, ag
    real(8) :: pn, tn, tcr, ec, fr, eps0, epscr, t, d_in, area, inertia, z, fys, e
    real(8) :: bx(12), by(12), smin, c
    integer :: k, p, q, imin, jmin

    ! ---- drilled shaft, US: 36 in, twelve bars of 1.128 in and 1.0 in^2, cover 3 in,
    !      f'c = 4000 psi, fy = 60000 psi, Es = 29e6 psi, aggregate 0.75 in, 30 ft long
    D = 36d0; db = 1.128d0; ab = 1d0; cover = 3d0; fc = 4d0; fy = 60d0; es = 29000d0
    gross = pi * (D * D) / 4d0
    as = 12d0 * ab
    r = (D - db) / 2d0 - cover
    dtheta = 6.283185307179586d0 / 12d0
    ! neighbouring bars 1 and 2, centre distance less the bar diameter
    s = sqrt((r * cos(dtheta) - r)**2 + (r * sin(dtheta))**2) - db
    print '(A)', '// drilled shaft, US'
    call emit('')
    call emit('Dimensions and Properties of Drilled Shaft (Bored Pile):')
    call emit(repeat('-', 56))
    call emit('')
    call rline('Length of Section', 360d0 / 12d0, 'ft')
    call rline('Shaft Diameter ', D, 'in')
    call rline('Concrete Cover Thickness (to edge of long. rebar)', cover, 'in')
    write (line, '(A,T56,A,I12,A)') 'Number of Reinforcing Bars', '= ', 12, ' bars   '
    call emit(line)
    call rline('Yield Stress of Reinforcing Bars', 60000d0, 'psi')
    call rline('Modulus of Elasticity of Reinforcing Bars', 29d6, 'psi')
    call rline('Gross Area of Shaft', gross, 'sq. in.')
    call rline('Total Area of Reinforcing Steel', as, 'sq. in.')
    write (line, '(A,T56,A,F12.2,A)') 'Area Ratio of Steel Reinforcement ', '= ', 100d0 * as / gross, ' percent'
    call emit(line)
    call rline('Edge-to-Edge Bar Spacing', s, 'in')
    call rline('Maximum Concrete Aggregate Size', 0.75d0, 'in')
    write (line, '(A,T56,A,F12.2)') 'Ratio of Bar Spacing to Aggregate Size', '= ', s / 0.75d0
    call emit(line)
    call rline('Offset of Center of Rebar Cage from Center of Pile', 0d0, 'in')
    ! capacities: 0.85 f'c (Ag - As) + fy As; -fy As; (Es As + Ec An) eps_cr
    ag = pi * (D * D) / 4d0
    pn = 0.85d0 * fc * (ag - as) + fy * as
    ec = 57d0 * sqrt(1000d0 * fc)
    fr = -0.0075d0 * sqrt(1000d0 * fc)
    eps0 = 1.7d0 * fc / ec
    epscr = -(1d0 - sqrt(fr / fc + 1d0)) * eps0
    tn = -fy * as
    tcr = (es * as + ec * (ag - as)) * epscr
    call emit('')
    call emit('Axial Structural Capacities:')
    call emit(repeat('-', 28))
    call emit('')
    write (line, '(A,T56,A,F12.3,1X,A)') 'Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As', '= ', pn, 'kips    '
    call emit(line)
    write (line, '(A,T56,A,F12.3,1X,A)') 'Tensile Load for Cracking of Concrete', '= ', tcr, 'kips    '
    call emit(line)
    write (line, '(A,T56,A,F12.3,1X,A)') 'Nominal Axial Tensile Capacity', '= ', tn, 'kips    '
    call emit(line)
    call emit('')
    call emit('')
    ! bar positions
    call emit('Reinforcing Bar Dimensions and Positions Used in Computations:')
    call emit('')
    call emit('     Bar          Bar Diam.      Bar Area          X              Y     ')
    call emit('    Number         inches         sq. in.        inches         inches  ')
    call emit('  ----------     ----------     ----------     ----------     ----------')
    do k = 1, 12
        theta = (k - 1) * dtheta
        x = r * cos(theta)
        y = r * sin(theta)
        line = ''
        write (line, '(I7,8X,A,3X,A,3X,A,3X,A)') k, real_field(db, 12), real_field(ab, 12), coord(x), coord(y)
        call emit(line)
    end do
    call emit('')
    call emit('')
    call emit('NOTE: The positions of the above rebars were computed by Veska')
    call emit('')
    ! the smallest clear spacing above 0.0001 over all ordered pairs, the first pair on ties
    do k = 1, 12
        bx(k) = r * cos((k - 1) * dtheta)
        by(k) = r * sin((k - 1) * dtheta)
    end do
    smin = 0d0; imin = 0; jmin = 0
    do p = 1, 12
        do q = 1, 12
            if (q == p) cycle
            c = sqrt((bx(p) - bx(q))**2 + (by(p) - by(q))**2) - (db + db) / 2d0
            if (c > 0.0001d0 .and. (imin == 0 .or. c < smin)) then
                smin = c; imin = p; jmin = q
            end if
        end do
    end do
    write (line, '(A,F6.3,A)') 'Minimum spacing between any two bars not equal to zero = ', smin, ' inches'
    call emit(line)
    write (line, '(A,I0,A,I0,A)') 'between bars ', imin, ' and ', jmin, '.'
    call emit(line)
    call emit('')
    write (line, '(A,F0.2)') 'Ratio of bar spacing to maximum aggregate size = ', smin / 0.75d0
    call emit(line)
    call emit('')

    ! ---- the spacing lines of the same shaft in SI: 0.9144 m, bars of 0.02865 m at 0.0762 m
    !      cover, aggregate 0.01905 m
    print '(A)', '// drilled shaft, SI spacing'
    D = 0.9144d0; db = 0.02865d0; cover = 0.0762d0
    r = (D - db) / 2d0 - cover
    do k = 1, 12
        bx(k) = r * cos((k - 1) * dtheta)
        by(k) = r * sin((k - 1) * dtheta)
    end do
    smin = 0d0; imin = 0; jmin = 0
    do p = 1, 12
        do q = 1, 12
            if (q == p) cycle
            c = sqrt((bx(p) - bx(q))**2 + (by(p) - by(q))**2) - (db + db) / 2d0
            if (c > 0.0001d0 .and. (imin == 0 .or. c < smin)) then
                smin = c; imin = p; jmin = q
            end if
        end do
    end do
    call emit('    Number         meters         sq. m.         meters         meters  ')
    write (line, '(A,F6.2,A)') 'Minimum spacing between any two bars not equal to zero = ', 1000d0 * smin, ' millimeters'
    call emit(line)
    write (line, '(A,I0,A,I0,A)') 'between bars ', imin, ' and ', jmin, '.'
    call emit(line)
    write (line, '(A,F0.2)') 'Ratio of bar spacing to maximum aggregate size = ', smin / 0.01905d0
    call emit(line)

    ! ---- steel pipe, US: 24 in by 0.5 in, Fy = 36000 psi, E = 29e6 psi, 30 ft long
    print '(A)', '// steel pipe, US'
    D = 24d0; t = 0.5d0; fys = 36d0; e = 29000d0
    d_in = D - 2d0 * t
    area = pi / 4d0 * (D * D - d_in * d_in)
    inertia = pi / 64d0 * ((D * D) * (D * D) - (d_in * d_in) * (d_in * d_in))
    z = D * D * D / 6d0 - d_in * d_in * d_in / 6d0
    call pipe_block(360d0 / 12d0, 'ft', D, t, fys, e, area, inertia, z, 'in', 'ksi', 'sq. in.', 'in^4', &
                    'kip-in^2', 'in-kip', 'kips    ')

    ! ---- the same pipe in SI: 0.6096 m by 0.0127 m, Fy = 248211.262476 kPa, E = 199947961.439 kPa
    print '(A)', '// steel pipe, SI'
    D = 0.6096d0; t = 0.0127d0; fys = 248211.262476d0; e = 199947961.439d0
    d_in = D - 2d0 * t
    area = pi / 4d0 * (D * D - d_in * d_in)
    inertia = pi / 64d0 * ((D * D) * (D * D) - (d_in * d_in) * (d_in * d_in))
    z = D * D * D / 6d0 - d_in * d_in * d_in / 6d0
    call pipe_block(9.144d0, 'm', D, t, fys, e, area, inertia, z, 'm', 'kPa', 'sq. m', 'm^4', &
                    'kN-m^2', 'kN-m', 'kN      ')

contains

    subroutine pipe_block(length, lu, D, t, fy, e, area, inertia, z, l, ss, a, i4, ei, m8, force)
        real(8), intent(in) :: length, D, t, fy, e, area, inertia, z
        character(len=*), intent(in) :: lu, l, ss, a, i4, ei, m8, force
        character(len=200) :: text
        call emit('')
        call emit('Dimensions and Properties of Steel Pipe Pile:')
        call emit(repeat('-', 45))
        call emit('')
        call rline('Length of Section', length, lu)
        call rline('Outer Diameter of Pipe', D, l)
        call rline('Pipe Wall Thickness', t, l)
        call rline('Yield Stress of Pipe', fy, ss)
        call rline('Elastic Modulus', e, ss)
        call rline('Cross-sectional Area', area, a)
        call rline('Moment of Inertia', inertia, i4)
        call rline('Elastic Bending Stiffness', e * inertia, ei)
        write (text, '(A,T56,A,A,A,A)') 'Plastic Modulus, Z', '= ', real_field(z, 12), l, '^3'
        call emit(text)
        write (text, '(A,T56,A,A,A)') 'Plastic Moment Capacity = Fy Z', '= ', real_field(fy * z, 12), m8
        call emit(text)
        call emit('')
        call emit('Axial Structural Capacities:')
        call emit(repeat('-', 28))
        call emit('')
        write (text, '(A,T56,A,F12.3,1X,A)') 'Nom. Axial Structural Capacity = Fy As', '= ', area * fy, force
        call emit(text)
        write (text, '(A,T56,A,F12.3,1X,A)') 'Nominal Axial Tensile Capacity', '= ', -area * fy, force
        call emit(text)
        call emit('')
        call emit('')
    end subroutine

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

    ! A bar coordinate: 0.0 in F12.5 within 1e-5 of the centre, else the number cell.
    function coord(v) result(cell)
        real(8), intent(in) :: v
        character(len=12) :: cell
        if (abs(v) > 9.9999d-6) then
            cell = real_field(v, 12)
        else
            write (cell, '(F12.5)') 0d0
        end if
    end function

    subroutine emit(text)
        character(len=*), intent(in) :: text
        print '(A,A,A)', '"', trim(text), '",'
    end subroutine

end program gfortran_sliced_section_lines
